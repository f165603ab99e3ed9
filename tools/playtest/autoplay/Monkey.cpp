// The monkey's loop: one random action, a look for faults, and on until the minutes are played.
#include "playtest/autoplay/Monkey.h"

#include "core/save/SaveRecord.h"
#include "engine/data/Json.h"
#include "playtest/autoplay/AutoPlayer.h"
#include "playtest/autoplay/PlayerProfile.h"
#include "services/local/LocalServices.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace playtest {

namespace {

// Plays the game through a Driver with actions drawn from one seeded generator, and stops at the
// first fault or when the game minutes run out. Play starts a profile picked by the seed, then
// loops: Choose draws an action, Do performs it, notes it in the report and lets the game run on,
// and Check looks for trouble. CheckStuck and CheckDeadEnd keep state between looks, so they can
// tell how long a condition has lasted. The draws share one sequence, so adding, removing or
// reordering one changes what a given seed plays.
constexpr float kSecondsPerMinute = 60.0f;
constexpr size_t kRecentActions = 12;
constexpr float kBalanceCheckSeconds = 2.0f;
constexpr int64_t kDaySeconds = 86400;
constexpr float kLongestFrameSeconds = 6.0f; // a phone woken from sleep hands the game such a frame
constexpr float kJoystickTop = 0.45f;        // share of the view's height above which the joystick is not

// The services calls the monkey makes fail or hang.
constexpr std::array<const char*, 9> kCalls = {
    "ad.show",
    "billing.purchase",
    "billing.initialize",
    "billing.getPurchases",
    "billing.getSkuDetails",
    "playServices.signIn",
    "playServices.load",
    "playServices.save",
    "trelmore.getAd",
};

// How often each action is chosen, in the order of Monkey::Action.
constexpr std::array<int, 12> kWeights = {30, 10, 8, 8, 10, 3, 3, 3, 3, 1, 10, 11};

// Keeps the list in first-seen order without duplicates; an empty name, as when no scene is named
// yet, is left out.
void NoteSeen(std::vector<std::string>& seen, const std::string& name) {
    if (!name.empty() && std::find(seen.begin(), seen.end(), name) == seen.end()) seen.push_back(name);
}

} // namespace

// The driver is held by reference, here and by the reader, so it has to outlive the monkey.
Monkey::Monkey(Driver& driver, MonkeyOptions options) : driver_(driver), options_(options), reader_(driver) {
    random_.seed(options_.seed);
    report_.replay =
        fmt::format("build/release/playtest monkey --seed {} --minutes {:g}", options_.seed, options_.minutes);
}

// Game time comes from the frames the driver has counted since Play began, not from a wall clock,
// so a slow machine gets the same length of game.
float Monkey::Minutes() const {
    return static_cast<float>(driver_.Frames() - startFrames_) * driver_.FrameSeconds() / kSecondsPerMinute;
}

void Monkey::StartProfile() {
    // A third of the seeds start as a first start (terms and tutorials), the rest as stored players.
    switch (options_.seed % 3) {
    // Nothing is stored here: the game boots on whatever its preferences hold. Seeds 0, 3 and 6
    // come this way, 1 and 4 take the new player, 2 and 5 the one with everything.
    case 0:
        driver_.Boot();
        break;
    case 1:
        PlayerProfile(PlayerProfile::Kind::New).Store(driver_);
        break;
    default:
        PlayerProfile(PlayerProfile::Kind::Max).Store(driver_);
        break;
    }
}

MonkeyReport Monkey::Play() {
    // Taken before the profile starts, so frames the driver counts during that boot belong to the
    // played time.
    startFrames_ = driver_.Frames();
    StartProfile();
    float nextBalanceCheck = 0.0f;
    // The time is tested between actions, so the last one may run past the limit; with zero
    // minutes no action is taken at all.
    while (Minutes() < options_.minutes) {
        Action action = Choose();
        Do(action);
        ++report_.actions;
        report_.recent_actions.push_back(report_.last_action);
        // The thirteenth entry pushes out the first, which leaves the latest twelve, the one
        // before a fault at the end.
        if (report_.recent_actions.size() > kRecentActions)
            report_.recent_actions.erase(report_.recent_actions.begin());
        std::string fault = Check();
        // The stored record is read now and then: it is long.
        if (fault.empty() && Minutes() * kSecondsPerMinute >= nextBalanceCheck) {
            fault = CheckBalance();
            // Counted from the time of this check, so a long action delays the next reading
            // instead of causing several in a row.
            nextBalanceCheck = Minutes() * kSecondsPerMinute + kBalanceCheckSeconds;
        }
        if (!fault.empty()) {
            report_.failed = true;
            report_.fault = fault;
            // A game that is not running has no picture to save, so the fault is then reported
            // without one.
            if (!options_.faultShot.empty() && driver_.Running()) driver_.SaveScreenshot(options_.faultShot);
            break;
        }
    }
    report_.minute = Minutes();
    return report_;
}

Monkey::Action Monkey::Choose() {
    // The weights add up to 100 and so read as percentages: 30 in 100 actions tap a control, 1 in
    // 100 restarts. The drawn index is cast straight to Action, so a new action needs its weight
    // at the same position in kWeights.
    std::discrete_distribution<int> pick(kWeights.begin(), kWeights.end());
    return static_cast<Action>(pick(random_));
}

void Monkey::Do(Action action) {
    std::uniform_real_distribution<float> seconds(0.05f, 1.5f);
    switch (action) {
    case Action::TapControl:
        TapControl();
        break;
    case Action::TapAnywhere: {
        glm::vec2 at = AnyPoint();
        report_.last_action = fmt::format("tap at ({:.0f}, {:.0f})", at.x, at.y);
        driver_.Tap(at);
        break;
    }
    case Action::DoubleTap:
        DoubleTap();
        break;
    case Action::Drag:
        Drag();
        break;
    case Action::Joystick:
        HoldJoystick();
        break;
    case Action::LongFrame:
        LongFrame();
        break;
    case Action::Network:
        driver_.Network().SetOnline(!driver_.Network().IsOnline());
        // Read after the switch, so the words tell the new state.
        report_.last_action = driver_.Network().IsOnline() ? "connection back" : "connection lost";
        break;
    case Action::ClockJump:
        JumpClock();
        break;
    case Action::Services:
        UpsetServices();
        break;
    case Action::Restart:
        Restart();
        break;
    case Action::Play:
        PlayAWhile();
        break;
    case Action::Idle:
        report_.last_action = "wait";
        break;
    }
    // Lets the action take effect before anything is judged. For Idle this run is the whole
    // action.
    if (driver_.Running()) driver_.RunFor(seconds(random_));
    NoteSeen(report_.scenes, driver_.SceneName());
    NoteSeen(report_.screens, std::string(ScreenName(reader_.Current())));
}

glm::vec2 Monkey::AnyPoint() {
    std::uniform_real_distribution<float> x(0.0f, 540.0f), y(0.0f, 960.0f);
    // Braces evaluate their values from left to right, so x is drawn before y with any compiler; a
    // plain call in parentheses would not promise that, and a seed could then give other points.
    return {x(random_), y(random_)};
}

void Monkey::TapControl() {
    std::vector<engine::ui::UiElement> controls = reader_.Controls();
    if (controls.empty()) {
        report_.last_action = "tap: nothing to tap";
        return;
    }
    std::uniform_int_distribution<size_t> pick(0, controls.size() - 1);
    const engine::ui::UiElement& control = controls[pick(random_)];
    report_.last_action = "tap " + control.path;
    // Noted before the tap. If the tap changes the screen, CheckDeadEnd drops the note together
    // with the rest of the old screen's.
    NoteTried(control.path);
    driver_.Tap(control.screenRect.Center());
}

void Monkey::DoubleTap() {
    std::vector<engine::ui::UiElement> controls = reader_.Controls();
    // Drawn even when a control will replace it, so the point costs the same draws in both cases.
    glm::vec2 at = AnyPoint();
    if (!controls.empty()) {
        std::uniform_int_distribution<size_t> pick(0, controls.size() - 1);
        const engine::ui::UiElement& control = controls[pick(random_)];
        at = control.screenRect.Center();
        report_.last_action = "double tap " + control.path;
        NoteTried(control.path);
    } else {
        report_.last_action = fmt::format("double tap at ({:.0f}, {:.0f})", at.x, at.y);
    }
    for (int i = 0; i < 2; ++i) {
        driver_.PointerDown(at);
        // A step between down and up gives the game a frame with the finger on the screen; the
        // step after the release keeps the two taps apart.
        driver_.Step();
        driver_.PointerUp(at);
        driver_.Step();
    }
}

void Monkey::Drag() {
    glm::vec2 from = AnyPoint(), to = AnyPoint();
    std::uniform_real_distribution<float> seconds(0.05f, 1.0f);
    report_.last_action = fmt::format("drag ({:.0f}, {:.0f}) to ({:.0f}, {:.0f})", from.x, from.y, to.x, to.y);
    driver_.Drag(from, to, seconds(random_));
}

void Monkey::HoldJoystick() {
    // The centre's height lies between 432 (960 * 0.45) and 900, which keeps the press in the part
    // of the view where the joystick is.
    std::uniform_real_distribution<float> x(60.0f, 480.0f), y(960.0f * kJoystickTop, 900.0f), turn(-1.0f, 1.0f);
    std::uniform_real_distribution<float> hold(0.5f, 4.0f);
    glm::vec2 centre{x(random_), y(random_)};
    // Up to 80 units along each axis, so a diagonal push can reach about 113 and a small one may
    // hardly move the finger.
    glm::vec2 push{turn(random_) * 80.0f, turn(random_) * 80.0f};
    float seconds = hold(random_);
    report_.last_action = fmt::format("joystick at ({:.0f}, {:.0f}) for {:.1f} s", centre.x, centre.y, seconds);
    driver_.Drag(centre, centre + push, 0.1f, seconds);
}

void Monkey::LongFrame() {
    std::uniform_real_distribution<float> seconds(0.2f, kLongestFrameSeconds);
    float frame = seconds(random_);
    report_.last_action = fmt::format("a frame of {:.1f} s", frame);
    // Steps the world directly to hand it one big time step; RunFor would pass the time in the
    // driver's usual frames.
    driver_.World().Step(frame);
}

void Monkey::JumpClock() {
    // Up to 259200 seconds either way, so the game also meets a clock that has gone backwards.
    std::uniform_int_distribution<int64_t> jump(-3 * kDaySeconds, 3 * kDaySeconds);
    int64_t seconds = jump(random_);
    report_.last_action = fmt::format("clock moved by {} s", seconds);
    driver_.AdvanceClock(seconds);
}

void Monkey::UpsetServices() {
    Trelmore::ServiceControl& control = driver_.Services().Control();
    // No garbled answers: the game logs each as an error by design, which its own journeys check.
    std::uniform_int_distribution<int> kind(0, 2);
    int choice = kind(random_);
    // One draw in three lifts the trouble. The monkey does so nowhere else, so calls set to fail
    // or hang can pile up until then.
    if (choice == 2) {
        control.Clear();
        driver_.Services().ReleasePending();
        report_.last_action = "services answer normally again";
        return;
    }
    std::uniform_int_distribution<size_t> call(0, kCalls.size() - 1);
    const char* name = kCalls[call(random_)];
    using Behaviour = Trelmore::ServiceControl::Behaviour;
    // Indexed by the same choice as the words below, so the two arrays must keep one order: 0
    // fails, 1 hangs.
    const Behaviour behaviours[] = {Behaviour::Fail, Behaviour::Pending};
    control.Set(name, behaviours[choice]);
    const char* words[] = {"fails", "hangs"};
    report_.last_action = fmt::format("{} {}", name, words[choice]);
}

void Monkey::PlayAWhile() {
    std::uniform_real_distribution<float> seconds(5.0f, 40.0f);
    float span = seconds(random_);
    report_.last_action = fmt::format("played as a player for {:.1f} s", span);
    AutoPlayer(driver_, {}).PlayFor(span);
}

void Monkey::Restart() {
    ++report_.restarts;
    std::bernoulli_distribution killed(0.5);
    if (killed(random_)) {
        report_.last_action = "killed and started again";
        driver_.Kill();
        driver_.Boot();
    } else {
        report_.last_action = "quit and started again";
        driver_.Restart();
    }
}

std::string Monkey::Check() {
    // Errors come first because they name a cause. The two timed checks share the rest: CheckStuck
    // deals with a screen without controls, CheckDeadEnd with one that has some.
    if (std::string line = FirstUnplannedError(); !line.empty()) return "logged: " + line;
    if (std::string stuck = CheckStuck(); !stuck.empty()) return stuck;
    return CheckDeadEnd();
}

std::string Monkey::FirstUnplannedError() const {
    // A services call that the monkey made fail is logged as the game's facades log any failed
    // call; only errors that no planned failure explains are faults.
    for (const std::string& line : driver_.ErrorLines())
        if (line.find(Trelmore::ServiceControl::kFailureMark) == std::string::npos) return line;
    return {};
}

// Check moves the timers of the two timed checks, so this is not a pure read. Unlike in Play, the
// balance is read on each call when nothing else is wrong.
std::string Monkey::Inspect() {
    std::string fault = Check();
    return fault.empty() ? CheckBalance() : fault;
}

std::string Monkey::CheckBalance() const {
    std::string stored = driver_.Preferences().GetString("SaveData", "");
    // No record has been stored yet, which is no fault.
    if (stored.empty()) return {};
    rw::SaveRecord record;
    try {
        record = engine::FromJson<rw::SaveRecord>(stored);
    } catch (const std::exception& e) {
        // An unreadable record becomes a fault with the parser's words, so the exception does not
        // end the run before its report.
        return fmt::format("the stored record cannot be read: {}", e.what());
    }
    if (record.currentGold < 0 || record.currentDiamond < 0 || record.currentEnergy < 0)
        return fmt::format("a negative balance: gold {}, diamonds {}, energy {}", record.currentGold,
                           record.currentDiamond, record.currentEnergy);
    return {};
}

std::string Monkey::CheckDeadEnd() {
    // A screen whose every control has been tapped, and that still looks the same, cannot be left.
    float now = Minutes() * kSecondsPerMinute;
    std::vector<engine::ui::UiElement> controls = reader_.Controls();
    // The look is the scene and the paths of its controls, for example "GAME|a|b". Changed texts
    // or figures leave it the same; a control that comes or goes makes it a new screen.
    std::string look = driver_.SceneName();
    for (const engine::ui::UiElement& control : controls)
        look += "|" + control.path;
    // Being offline starts the count afresh at each look, so time spent waiting for the connection
    // is not held against the screen.
    if (look != look_ || !driver_.Network().IsOnline()) {
        look_ = look;
        lookSince_ = now;
        tried_.clear();
        return {};
    }
    if (controls.empty() || now - lookSince_ <= options_.stuckSeconds) return {};
    // A screen the reader does not know (a tutorial step) may wait for a walk or a gesture instead.
    Screen screen = reader_.Current();
    if (screen == Screen::Other || screen == Screen::Starting) return {};
    // One control not yet tapped is enough to keep hope. Taps at random points are not noted, so
    // they do not count as tries.
    for (const engine::ui::UiElement& control : controls)
        if (!tried_.contains(control.path)) return {};
    return fmt::format("every control was tapped and nothing changed for {:.0f} s: {}", now - lookSince_, look);
}

std::string Monkey::CheckStuck() {
    float now = Minutes() * kSecondsPerMinute;
    std::string scene = driver_.SceneName();
    // Without a connection the game waits for it, and coming back online is the way out. A services
    // answer that the monkey itself holds back is waited for too: the real services always answer.
    if (scene != stuckScene_ || !driver_.Network().IsOnline() || driver_.Services().HoldsAnswers() ||
        !reader_.Controls().empty()) {
        stuckScene_ = scene;
        usableAt_ = now;
        return {};
    }
    // With the default of 120, a scene last usable at second 300 passes at 420 and fails at the
    // first look after it.
    if (now - usableAt_ > options_.stuckSeconds)
        return fmt::format("nothing could be used in the {} scene for {:.0f} s", scene, now - usableAt_);
    return {};
}

} // namespace playtest
