// Plays the battle tutorial as a player would, by touch: walks the circle toward the nearest enemy
// (forward while there is none), stands still once close so the heroes fight, and taps the mushroom
// card, twice, whenever it is offered.
//
//   playtest::TutorialPlayer player(driver);
//   player.PlayUntil([&] { return player.Step() >= 17; }, 240.0f);
#pragma once
#include "playtest/driver/Driver.h"

#include <functional>

namespace rw {
class TutorialManager;
}

namespace playtest {

class TutorialPlayer {
public:
    static constexpr float kBeatSeconds = 0.4f;
    static constexpr float kReach = 5.0f;        // world units: near enough for the heroes to fight
    static constexpr float kStickPixels = 80.0f; // of the 540-pixel-wide view
    static constexpr const char* kPickPopup = "Canvas/TutorialCharacterPanel";
    static constexpr const char* kMushroomCard = "Canvas/TutorialCharacterPanel/Body/Content/Card1";

    explicit TutorialPlayer(Driver& driver) : driver_(driver) {}

    // The tutorial's step, or -1 outside the tutorial scene.
    int Step() const;
    // One beat of play: a pick, a short push of the stick, or a moment standing still.
    void Beat();
    // Beats until `done` holds or `seconds` of game time have passed; whether it holds.
    bool PlayUntil(const std::function<bool()>& done, float seconds);

private:
    rw::TutorialManager* Tutorial() const;
    bool Shown(const char* path) const;

    Driver& driver_;
};

} // namespace playtest
