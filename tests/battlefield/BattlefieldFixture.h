// A battle scene reduced to what the battlefield needs: the run manager with its pool, squad and
// registry, the save record, and a log of the events raised.
#pragma once
#include "battlefield/enemies/EnemyManager.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/pool/ObjectPool.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

namespace bftest {

constexpr float kFrame = 1.0f / 60.0f;

// Counts the raises of a few events and the amounts of the whole-number ones.
struct EventLog : engine::Component {
    RW_COMPONENT(EventLog)
    std::vector<std::string> raised;
    int exp = 0, gold = 0, menuExp = 0;
    void OnEnable() override {
        using rw::EventManager;
        using rw::EventTypes;
        EventManager::RegisterEvent(EventTypes::EarnExp, this, &EventLog::OnExp);
        EventManager::RegisterEvent(EventTypes::EarnMoney, this, &EventLog::OnGold);
        EventManager::RegisterEvent(EventTypes::EarnMenuExp, this, &EventLog::OnMenuExp);
        EventManager::RegisterEvent(EventTypes::Pause, this, &EventLog::OnPause);
        EventManager::RegisterEvent(EventTypes::Resume, this, &EventLog::OnResume);
        EventManager::RegisterEvent(EventTypes::PortalJumpStart, this, &EventLog::OnJumpStart);
        EventManager::RegisterEvent(EventTypes::SetPortalBuffs, this, &EventLog::OnBuffs);
    }
    void OnDisable() override {
        using rw::EventManager;
        using rw::EventTypes;
        EventManager::UnregisterEvent(EventTypes::EarnExp, this, &EventLog::OnExp);
        EventManager::UnregisterEvent(EventTypes::EarnMoney, this, &EventLog::OnGold);
        EventManager::UnregisterEvent(EventTypes::EarnMenuExp, this, &EventLog::OnMenuExp);
        EventManager::UnregisterEvent(EventTypes::Pause, this, &EventLog::OnPause);
        EventManager::UnregisterEvent(EventTypes::Resume, this, &EventLog::OnResume);
        EventManager::UnregisterEvent(EventTypes::PortalJumpStart, this, &EventLog::OnJumpStart);
        EventManager::UnregisterEvent(EventTypes::SetPortalBuffs, this, &EventLog::OnBuffs);
    }
    void OnExp(rw::EventArgs& a) { exp += dynamic_cast<rw::IntArgs&>(a).value; }
    void OnGold(rw::EventArgs& a) { gold += dynamic_cast<rw::IntArgs&>(a).value; }
    void OnMenuExp(rw::EventArgs& a) { menuExp += dynamic_cast<rw::IntArgs&>(a).value; }
    void OnPause() { raised.push_back("Pause"); }
    void OnResume() { raised.push_back("Resume"); }
    void OnJumpStart() { raised.push_back("PortalJumpStart"); }
    void OnBuffs() { raised.push_back("SetPortalBuffs"); }
};

struct BattlefieldFixture : ::testing::Test {
    engine::Host host;
    std::unique_ptr<engine::World> world;
    rw::GameManager* game = nullptr;
    rw::SaveManager* save = nullptr;
    rw::ObjectPool* pool = nullptr;
    rw::SquadManager* squad = nullptr;
    rw::EnemyManager* registry = nullptr;
    EventLog* events = nullptr;

    void SetUp() override {
        world = std::make_unique<engine::World>(host);
        world->RegisterScene("GAME", [](engine::Scene&) {});
        world->LoadSceneNow("GAME");
        auto& services = world->CreateObject("Services").AddComponent<rw::GameServicesManager>();
        services.SetEnabled(false); // no sign-in: the fixture sets the record up itself
        save = &services.Owner().AddComponent<rw::SaveManager>();
        save->TutorialCount = 2;
        services.SaveManager = save;
        rw::GameServicesManager::Instance = &services;
        game = &world->CreateObject("GameManager").AddComponent<rw::GameManager>();
        game->SetEnabled(false); // no scene set-up and no run events: the fixture sets the run flags
        rw::GameManager::Instance = game;
        game->isGameStart = true;
        pool = &world->CreateObject("Pool").AddComponent<rw::ObjectPool>();
        game->ObjectPool = pool;
        squad = &world->CreateObject("Squad").AddComponent<rw::SquadManager>();
        squad->CircleAreaController = world->CreateObject("Circle").AddComponent<rw::CircleAreaController>();
        game->SquadManager = squad;
        registry = &world->CreateObject("Enemies").AddComponent<rw::EnemyManager>();
        game->EnemyManager = registry;
        events = &world->CreateObject("Events").AddComponent<EventLog>();
    }
    void TearDown() override {
        world.reset();
        rw::GameManager::Instance = nullptr;
        rw::GameServicesManager::Instance = nullptr;
    }

    void Run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            world->Step(kFrame);
    }

    // An inactive enemy template with a footprint of the given corners (relative to the enemy).
    engine::SceneObject& EnemyTemplate(const std::string& name, std::vector<glm::vec3> corners = {}) {
        engine::SceneObject& enemy = world->CreateObject(name);
        enemy.SetActive(false);
        auto& data = enemy.AddComponent<rw::Variables>();
        for (size_t i = 0; i < corners.size(); ++i) {
            engine::SceneObject& corner = world->CreateObject("Corner" + std::to_string(i), &enemy);
            corner.SetLocalPosition(corners[i]);
            data.Corners.emplace_back(corner);
        }
        enemy.AddComponent<rw::EnemyController>().Variables = data;
        return enemy;
    }
    // A live enemy at `position`, not registered.
    rw::EnemyController& Enemy(glm::vec3 position, bool spawned = true) {
        engine::SceneObject& enemy = world->Instantiate(EnemyTemplate("Enemy"));
        enemy.SetPosition(position);
        enemy.SetActive(true);
        auto* controller = enemy.GetComponent<rw::EnemyController>();
        controller->isSpawned = spawned;
        return *controller;
    }
    rw::PlayerController& Hero(glm::vec3 position) {
        auto& hero = world->CreateObject("Hero").AddComponent<rw::PlayerController>();
        hero.Owner().SetPosition(position);
        squad->Players.emplace_back(hero);
        return hero;
    }
};

} // namespace bftest
