// What the battle, character and squad fixtures start from: a world with one empty scene loaded, the
// save record on its services object, the run manager switched off so that the test sets the run
// flags itself, and frames at a fixed step.
#pragma once
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace testsupport {

inline constexpr float kFrame = 1.0f / 60.0f;

struct ManagersFixture : ::testing::Test {
    engine::Host host;
    std::unique_ptr<engine::World> world;
    rw::GameManager* game = nullptr;
    rw::SaveManager* save = nullptr;

    void TearDown() override {
        world.reset();
        rw::GameManager::Instance = nullptr;
        rw::GameServicesManager::Instance = nullptr;
    }

    // Starts the world on `host` in an empty scene called `name`.
    void OpenScene(const std::string& name) {
        world = std::make_unique<engine::World>(host);
        world->RegisterScene(name, [](engine::Scene&) {});
        world->LoadSceneNow(name);
    }

    // How the services object comes by the save record.
    enum class Record {
        Given,    // no sign-in: the record is a player's past both tutorials, set up by the test
        SignedIn, // the services sign in at the first frame and read the record from the host's preferences
    };
    // The services object (it outlives scene loads) on `owner`, holding the save record.
    rw::SaveManager& AddServices(engine::SceneObject& owner, Record record = Record::Given) {
        auto& services = owner.AddComponent<rw::GameServicesManager>();
        if (record == Record::Given) services.SetEnabled(false);
        rw::GameServicesManager::Instance = &services;
        save = &owner.AddComponent<rw::SaveManager>();
        if (record == Record::Given) save->TutorialCount = 2;
        services.SaveManager = save;
        return *save;
    }

    // The run manager on `owner`, with no scene set-up and no run events of its own.
    rw::GameManager& AddGameManager(engine::SceneObject& owner) {
        game = &owner.AddComponent<rw::GameManager>();
        game->SetEnabled(false);
        rw::GameManager::Instance = game;
        return *game;
    }

    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            world->Step(kFrame);
    }
};

} // namespace testsupport
