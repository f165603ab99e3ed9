// The automatic player: plays one whole run on the driver by touch alone. It reads the screen
// through the ScreenReader and acts only with taps and the joystick: it closes the menu's popups,
// starts a battle, picks cards, steers the squad (Steering) to fight, dodge and gather orbs, shops
// between chapters and walks into a portal, until the game-end screen. It gives up, and says why,
// when the run stops advancing.
#pragma once
#include "playtest/autoplay/PlayerProfile.h"
#include "playtest/autoplay/RunReport.h"
#include "playtest/autoplay/ScreenReader.h"
#include "playtest/autoplay/Steering.h"

#include <filesystem>
#include <fmt/format.h>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <utility>

namespace playtest {

struct AutoPlayOptions {
    PlayerProfile profile{PlayerProfile::Kind::New};
    bool idle = false;            // never steers in a chapter: the player who never moves
    float stallSeconds = 150.0f;  // of game time without progress before the run counts as stuck
    float limitSeconds = 5400.0f; // of game time for the whole run
    // When set, a screenshot of every new screen goes here, numbered in the order seen.
    std::filesystem::path shotsDir;
    // Tells the run on the error stream as it goes: each card picked, hero joining or leaving and
    // chapter won, with the game time and the chapter.
    bool log = false;
};

class AutoPlayer {
public:
    AutoPlayer(Driver& driver, AutoPlayOptions options);
    // Stores the profile, starts the game on it and plays one run to its game-end screen.
    RunReport Play();
    // Plays the game as it stands for `seconds` of game time, starting a battle whenever the menu is up.
    void PlayFor(float seconds);

private:
    void Act(Screen screen);
    void Wait(float seconds);
    void TapControl(const engine::ui::UiElement& control);
    bool TapEnding(std::string_view suffix);
    void CloseTopPopup();
    void StartBattle();
    int MenuGold() const;
    void PickCard();
    int CardScore(const engine::SceneObject& card);
    static constexpr int kOffers = 3; // in the item shop
    void Shop();
    int ShopGold(const engine::SceneObject& shop) const;
    int DearestAffordableOffer(int gold, const bool (&tried)[kOffers]) const;
    void Fight();
    void TakePortal();
    void ReadGameEnd();
    void Steer(std::optional<glm::vec2> ground);
    void NoteProgress(Screen screen);
    void NoteSquad(const BattleView& view);
    template <class... Args> void Log(fmt::format_string<Args...> format, Args&&... args);
    void Photograph(Screen screen);

    Driver& driver_;
    AutoPlayOptions options_;
    ScreenReader reader_;
    Steering steering_;
    std::mt19937 random_;
    RunReport report_;
    float clock_ = 0.0f; // game seconds stepped since the player began
    float lastProgress_ = 0.0f;
    Screen lastScreen_ = Screen::Starting;
    bool chapterCounted_ = false; // the fighting stretch since the last chapter has been counted won
    int lastKills_ = -1;
    int shots_ = 0;
    bool shotPending_ = false;
    float nextFightShot_ = 0.0f;
    bool battleStarted_ = false;
    bool finished_ = false;
    bool endless_ = false; // a battle follows every run
    std::optional<float> firstChapterStart_;
    bool stickHeld_ = false;
    std::map<std::string, int> heroPicks_; // heroes standing at the last look and picked since, by kind
    std::map<std::string, int> squad_;     // the heroes standing at the last look, by kind
};

template <class... Args> void AutoPlayer::Log(fmt::format_string<Args...> format, Args&&... args) {
    if (!options_.log) return;
    fmt::print(stderr, "{:7.1f} s, chapter {:2}: {}\n", clock_, report_.chapters_won + 1,
               fmt::format(format, std::forward<Args>(args)...));
}

} // namespace playtest
