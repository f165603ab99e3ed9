// The monkey: plays the real game at random for a number of game minutes, from a seed, over every
// scene a finger can reach: taps on controls and anywhere, double taps, drags, joystick holds, long
// frames, lost connections, clock jumps both ways, failing services and restarts. It fails on a
// logged error or exception, a negative balance in the stored record, or a state the player cannot
// leave, and says which seed and length replay it. Now and then it plays for a while as the automatic
// player does, so that its taps reach the battle's screens too.
#pragma once
#include "playtest/autoplay/ScreenReader.h"

#include "engine/data/Reflect.h"

#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <vector>

namespace playtest {

struct MonkeyOptions {
    uint64_t seed = 1;
    float minutes = 5.0f;            // of game time
    float stuckSeconds = 120.0f;     // of game time with nothing a finger can use, in one scene
    std::filesystem::path faultShot; // when set, what the screen showed at a fault is written here
};

// The fields are named as the JSON keys are.
struct MonkeyReport {
    bool failed = false;
    std::string fault;   // what went wrong, empty when nothing did
    std::string replay;  // the command line that plays the same game again
    float minute = 0.0f; // the game minute the fault showed, or the minutes played
    int32_t actions = 0;
    int32_t restarts = 0;
    std::string last_action;
    std::vector<std::string> recent_actions; // the last few, oldest first
    std::vector<std::string> scenes;         // the scenes seen, in the order first seen
    std::vector<std::string> screens;        // the screens seen (ScreenName), in the order first seen
};
RW_RECORD(MonkeyReport, failed, fault, replay, minute, actions, restarts, last_action, recent_actions, scenes, screens)

class Monkey {
public:
    Monkey(Driver& driver, MonkeyOptions options);
    MonkeyReport Play();
    // Looks for a fault in the game as it stands: an error logged, a negative balance, a screen that
    // cannot be left. Empty when there is none.
    std::string Inspect();

private:
    enum class Action {
        TapControl,
        TapAnywhere,
        DoubleTap,
        Drag,
        Joystick,
        LongFrame,
        Network,
        ClockJump,
        Services,
        Restart,
        Play,
        Idle,
    };

    Action Choose();
    void Do(Action action);
    void TapControl();
    glm::vec2 AnyPoint();
    void DoubleTap();
    void Drag();
    void HoldJoystick();
    void LongFrame();
    void JumpClock();
    void UpsetServices();
    void Restart();
    void PlayAWhile();
    void StartProfile();
    std::string Check();
    // The first logged error that no failure the monkey planned explains, or nothing.
    std::string FirstUnplannedError() const;
    std::string CheckBalance() const;
    std::string CheckStuck();
    std::string CheckDeadEnd();
    void NoteTried(const std::string& path) { tried_.insert(path); }
    float Minutes() const;

    Driver& driver_;
    MonkeyOptions options_;
    ScreenReader reader_;
    std::mt19937_64 random_;
    MonkeyReport report_;
    int64_t startFrames_ = 0;
    std::string stuckScene_;
    float usableAt_ = 0.0f; // the last game second something could be used
    // The screen as its controls show it, since when it has looked so, and what was tapped on it.
    std::string look_;
    float lookSince_ = 0.0f;
    std::set<std::string> tried_;
};

} // namespace playtest
