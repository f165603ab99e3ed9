// The test driver: runs the real game without a window, at a fixed frame time and seed, and acts only
// as a player can. Taps and drags go through engine::Input, so the interface's hit test decides what
// is pressed. It moves the clock and the date, cuts the network, and restarts the game on the same
// stored data. Journeys, benchmarks and the playtest program are built on it.
#pragma once
#include "playtest/driver/TestClock.h"

#include "engine/base/Image.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

#include <filesystem>
#include <functional>
#include <glm/glm.hpp>
#include <memory>
#include <string>
#include <string_view>

namespace Trelmore {
class LocalServices;
class LocalServicesSession;
} // namespace Trelmore

namespace playtest {

struct DriverOptions {
    float frameSeconds = 1.0f / 60.0f;
    uint64_t seed = 1;
    int viewWidth = 540;
    int viewHeight = 960;
    // The stored data lives here; empty makes a fresh temporary folder that the driver removes.
    std::filesystem::path dataDir;
    // The game reads its tuning, icons and services' files from here; empty finds its own assets.
    std::filesystem::path assetDir;
};

class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    // Starts the game in its boot scene, as launching the program does.
    void Boot();
    // Quits as the player closing the game would (quit hooks run, preferences flushed), then boots again.
    void Restart();
    // Ends the game as a killed process would: no quit hooks; only what was written survives.
    void Kill();
    bool Running() const { return world_ != nullptr; }

    engine::World& World() const;
    // The local services library: its modal screens are on screen for taps; tests may steer its answers.
    Trelmore::LocalServices& Services() const;
    TestClock& Clock() { return clock_; }
    TestNetwork& Network() { return network_; }
    const std::filesystem::path& DataDir() const { return dataDir_; }
    engine::PreferenceStore& Preferences() const { return *preferences_; }

    // --- time
    uint64_t Seed() const { return options_.seed; }
    float FrameSeconds() const { return options_.frameSeconds; }
    // Frames stepped since the driver was made, across restarts.
    int64_t Frames() const { return frames_; }
    void Step(int frames = 1);
    void RunFor(float gameSeconds);
    // Steps until `done` is true or `maxSeconds` of frames have passed; true when it came true.
    bool RunUntil(const std::function<bool()>& done, float maxSeconds);
    // Moves the wall clock (and with it the local date) while the game keeps running.
    void AdvanceClock(int64_t seconds) { clock_.Advance(seconds); }

    // --- touch, in view pixels (origin top left)
    void PointerDown(glm::vec2 at);
    void PointerMove(glm::vec2 at);
    void PointerUp(glm::vec2 at);
    void Tap(glm::vec2 at);
    // Presses at `from`, moves to `to` over `seconds`, and holds there for `holdSeconds` before release.
    void Drag(glm::vec2 from, glm::vec2 to, float seconds, float holdSeconds = 0.0f);

    // What the player sees now, drawn off screen at the view's size (the first call opens the context).
    engine::Image Screenshot();
    // Writes Screenshot() to a PNG; false when it could not be written.
    bool SaveScreenshot(const std::filesystem::path& path);

    // --- what the player sees
    // The name of the scene on screen ("" before the first boot).
    std::string SceneName() const;
    // An object by its path of names from a top-level object ("Canvas/Popup/Button"), in the scene
    // on screen or among the kept objects; null when there is none.
    engine::SceneObject* Find(std::string_view path) const;
    // Taps the middle of an object's rectangle on screen; false (and no tap) when a finger could not
    // press it there (hidden, covered, shrunk away or not usable).
    bool TapObject(std::string_view path);
    // The same for an object in hand (one of several copies that share a name).
    bool TapObject(engine::SceneObject& object);
    // The text of the label at `path` ("" when there is none).
    std::string LabelText(std::string_view path) const;

    // Log messages at error level or above since the driver was made.
    int Errors() const { return errors_; }
    const std::vector<std::string>& ErrorLines() const { return errorLines_; }

private:
    void MakeWorld();
    void TearDown(bool clean);

    DriverOptions options_;
    std::filesystem::path dataDir_;
    bool ownsDataDir_ = false;
    TestClock clock_;
    TestNetwork network_;
    std::unique_ptr<engine::PreferenceStore> preferences_;
    std::unique_ptr<engine::Host> host_;
    std::unique_ptr<engine::World> world_;
    std::unique_ptr<Trelmore::LocalServicesSession> services_;
    int logListener_ = 0;
    int errors_ = 0;
    int64_t frames_ = 0;
    std::vector<std::string> errorLines_;
};

} // namespace playtest
