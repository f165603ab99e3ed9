// A world with one empty scene and the game core's ground: a settable clock, preferences in memory,
// and the save record loaded from them, as the boot scene leaves it. Helpers record bus events.
#pragma once
#include "core/events/EventManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/platform/Input.h"
#include "engine/scene/World.h"
#include "engine/ui/EventSystem.h"
#include "playtest/driver/MemoryPreferences.h"
#include "playtest/driver/TestClock.h"
#include "services/LocalServicesSession.h"

#include <filesystem>

#include <algorithm>
#include <glm/vec2.hpp>
#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace coretest {

struct Receiver;

// Appends the name of each event it hears, in order, while it is enabled.
struct EventLog : engine::Component {
    RW_COMPONENT(EventLog)
    std::vector<std::string> names;
    std::vector<int> ints;          // payloads of integer events, in order
    std::vector<std::string> texts; // payloads of text events
    std::vector<glm::vec2> vectors; // payloads of vector events
    std::vector<std::shared_ptr<Receiver>> receivers;
    void Watch(std::initializer_list<rw::EventTypes> types) {
        for (rw::EventTypes type : types)
            Listen(type);
    }
    void Listen(rw::EventTypes type);
    void OnDisable() override;
    bool Heard(const std::string& name) const { return std::find(names.begin(), names.end(), name) != names.end(); }
    int Count(const std::string& name) const { return static_cast<int>(std::count(names.begin(), names.end(), name)); }
};

struct CoreFixture : ::testing::Test {
    static constexpr float kFrame = 1.0f / 60.0f;
    static constexpr int kMaxBootFrames = 10;

    playtest::TestClock clock;
    playtest::TestNetwork network;
    playtest::MemoryPreferences preferences;
    engine::Host host;
    std::unique_ptr<engine::World> world;
    std::unique_ptr<Trelmore::LocalServicesSession> services;
    rw::SaveManager* save = nullptr;
    EventLog* events = nullptr;
    int errorsBefore = 0;

    void SetUp() override {
        host.clock = &clock;
        host.reachability = &network;
        host.preferences = &preferences;
        host.dataDir = std::filesystem::temp_directory_path() /
                       ("ringward-core-" + std::to_string(reinterpret_cast<uintptr_t>(this)));
        std::filesystem::create_directories(host.dataDir);
        world = std::make_unique<engine::World>(host);
        world->RegisterScene("Test", [](engine::Scene&) {});
        world->RegisterScene("GAME", [](engine::Scene&) {});
        world->RegisterScene("TUTORIAL", [](engine::Scene&) {});
        // The services library of this machine, with no account signed in.
        services = std::make_unique<Trelmore::LocalServicesSession>(*world, host, Trelmore::ModalLook{},
                                                                    /*diskInStep=*/true);
        world->LoadSceneNow("Test");
        world->Get<engine::Input>();
        world->Get<engine::ui::EventSystem>();
        events = &world->CreateObject("Events").AddComponent<EventLog>();
        errorsBefore = engine::Log::ErrorCount();
    }
    void TearDown() override {
        EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore) << "an error was logged";
        services.reset();
        world.reset();
        std::error_code ignored;
        std::filesystem::remove_all(host.dataDir, ignored);
    }

    // A new process on fresh data.
    void Reboot() {
        services.reset();
        world.reset();
        preferences = playtest::MemoryPreferences();
        SetUp();
    }
    // The boot scene's services object, its record read from the preferences as they stand now.
    rw::SaveManager& BootRecord() {
        engine::SceneObject& object = world->CreateObject("GameServices");
        save = &object.AddComponent<rw::SaveManager>();
        auto& services = object.AddComponent<rw::GameServicesManager>();
        services.SaveManager = *save;
        // Signs in (no account on this device, answered in a later frame) and reads the local record.
        for (int frame = 0; frame < kMaxBootFrames && !save->IsLoaded(); ++frame)
            Step();
        return *save;
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->Step(kFrame);
    }
};

} // namespace coretest
