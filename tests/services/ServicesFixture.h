// A world with the services layer started on the local library, a plain presenter, a private data
// folder and a record of every log line.
#pragma once
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "services/ServicesLayer.h"
#include "services/bridge/NativeBridge.h"
#include "services/local/LocalServices.h"
#include "services/local/PlainPresenter.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <mutex>
#include <string>
#include <vector>

struct ServicesFixture : ::testing::Test {
    std::filesystem::path dataDir;
    engine::Host host;
    std::unique_ptr<engine::World> world;
    Trelmore::PlainPresenter presenter;
    Trelmore::ServicesPresenter* presenterInUse = &presenter;
    std::unique_ptr<Trelmore::LocalServices> library;
    std::mutex linesLock;
    std::vector<std::string> lines;
    int listener = 0;

    void SetUp() override {
        dataDir =
            std::filesystem::temp_directory_path() / ("rw-services-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        engine::Log::SetEchoToStderr(false);
        listener = engine::Log::AddListener([this](engine::LogLevel, std::string_view line) {
            std::lock_guard guard(linesLock);
            lines.emplace_back(line);
        });
        Trelmore::ServicesLayer::ResetForNewProcess();
        world = std::make_unique<engine::World>(host);
        world->RegisterScene("A", [](engine::Scene&) {});
        world->LoadSceneNow("A");
        Boot();
    }

    void TearDown() override {
        ShutDown();
        world.reset();
        engine::Log::RemoveListener(listener);
        engine::Log::SetEchoToStderr(true);
        std::filesystem::remove_all(dataDir);
    }

    Trelmore::ServicesSettings Settings() {
        Trelmore::ServicesSettings settings;
        settings.products["gems_small"] = {"Small gems", "10 gems", "Free (test store)", "USD", 0.0f};
        settings.remoteConfig = {{"whole", "12"}, {"broken", "12a"}, {"real", "1.5"}};
        return settings;
    }

    void Boot() {
        library = std::make_unique<Trelmore::LocalServices>(
            Trelmore::LocalServices::Options{dataDir, Settings(), presenterInUse, nullptr});
        Trelmore::ServicesLayer::Start(*world, library.get());
        library->Attach(*world);
    }

    void ShutDown() {
        library->Detach();
        library.reset(); // finishes its disk jobs
        Trelmore::ServicesLayer::ResetForNewProcess();
        Trelmore::NativeBridge::Install(nullptr);
    }

    // Kills and starts the layer again on the same data, as a new process would.
    void Restart() {
        ShutDown();
        Boot();
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) {
            library->WaitForDisk(); // the disk is fast here; keeps the frame count of a test exact
            world->Step(1.0f / 60.0f);
        }
    }

    // Runs frames until `done` holds (disk answers need a frame more than memory ones).
    bool FramesUntil(const std::function<bool()>& done, int maxFrames = 20) {
        for (int i = 0; i < maxFrames && !done(); ++i)
            Frames();
        return done();
    }

    std::vector<std::string> Lines() {
        std::lock_guard guard(linesLock);
        return lines;
    }
};
