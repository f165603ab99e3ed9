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
#include "core/pool/ObjectPool.h"
#include "engine/base/Log.h"
#include "support/ManagersFixture.h"

#include <string>
#include <vector>

namespace bftest {

using testsupport::kFrame;

// Counts the raises of a few events and the amounts of the whole-number ones.
struct EventLog : engine::Component {
    RW_COMPONENT(EventLog)
    std::vector<std::string> raised;
    // These are sums of the amounts, not counts of raises: raises of 3 and 4 leave exp at 7.
    int exp = 0, gold = 0, menuExp = 0;
    // Keep this list and the one in OnDisable in step, with the same event and method in each
    // pair.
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
    // Undoes each registration made in OnEnable. One left behind would leave the event manager
    // holding a pointer to a component that may be gone, and enabling again would register it a
    // second time.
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
    // The cast to a reference throws std::bad_cast when the event carries another argument type,
    // so a wrong raise shows up instead of going uncounted.
    void OnExp(rw::EventArgs& a) { exp += dynamic_cast<rw::IntArgs&>(a).value; }
    void OnGold(rw::EventArgs& a) { gold += dynamic_cast<rw::IntArgs&>(a).value; }
    void OnMenuExp(rw::EventArgs& a) { menuExp += dynamic_cast<rw::IntArgs&>(a).value; }
    // The names are kept in the order raised, so a pause followed by a resume reads "Pause",
    // "Resume". The amount events do not appear in this list.
    void OnPause() { raised.push_back("Pause"); }
    void OnResume() { raised.push_back("Resume"); }
    void OnJumpStart() { raised.push_back("PortalJumpStart"); }
    void OnBuffs() { raised.push_back("SetPortalBuffs"); }
};

// Builds the battle scene for each test. The pointers do not own anything: they refer to
// components on objects of the world and must not be used after those are gone.
struct BattlefieldFixture : testsupport::ManagersFixture {
    rw::ObjectPool* pool = nullptr;
    rw::SquadManager* squad = nullptr;
    rw::EnemyManager* registry = nullptr;
    EventLog* events = nullptr;

    // The order matters: the scene must be open before objects are created in its world, and the
    // game manager must exist before the pool, squad and registry are linked to it.
    void SetUp() override {
        OpenScene("GAME");
        AddServices(world->CreateObject("Services"));
        AddGameManager(world->CreateObject("GameManager"));
        // Set directly, so tests begin in a running game without going through a start sequence.
        game->isGameStart = true;
        pool = &world->CreateObject("Pool").AddComponent<rw::ObjectPool>();
        game->ObjectPool = pool;
        squad = &world->CreateObject("Squad").AddComponent<rw::SquadManager>();
        // The circle sits on an object of its own and has to be linked by hand, as nothing else in
        // this set-up does it.
        squad->CircleAreaController = world->CreateObject("Circle").AddComponent<rw::CircleAreaController>();
        game->SquadManager = squad;
        registry = &world->CreateObject("Enemies").AddComponent<rw::EnemyManager>();
        game->EnemyManager = registry;
        // Created last, so it cannot record anything raised while the objects above are being set
        // up.
        events = &world->CreateObject("Events").AddComponent<EventLog>();
    }

    // An inactive enemy template with a footprint of the given corners (relative to the enemy).
    engine::SceneObject& EnemyTemplate(const std::string& name, std::vector<glm::vec3> corners = {}) {
        engine::SceneObject& enemy = world->CreateObject(name);
        // Switched off before the components are added, so the template is never a live enemy
        // while it is being put together.
        enemy.SetActive(false);
        auto& data = enemy.AddComponent<rw::Variables>();
        for (size_t i = 0; i < corners.size(); ++i) {
            engine::SceneObject& corner = world->CreateObject("Corner" + std::to_string(i), &enemy);
            // Corners are children placed in local coordinates, so the footprint follows the
            // enemy: with no rotation or scaling, a corner at x -1 on an enemy at x 5 lies at x 4.
            // With no corners given, the list stays empty.
            corner.SetLocalPosition(corners[i]);
            data.Corners.emplace_back(corner);
        }
        // The controller and the corner data are on the same object and are linked here
        // explicitly.
        enemy.AddComponent<rw::EnemyController>().Variables = data;
        return enemy;
    }
    // A live enemy at `position`, not registered.
    rw::EnemyController& Enemy(glm::vec3 position, bool spawned = true) {
        // Each call makes a fresh template as well as the copy, so the inactive original stays in
        // the world beside the live enemy.
        engine::SceneObject& enemy = world->Instantiate(EnemyTemplate("Enemy"));
        // The copy is placed while still inactive, so whatever activation triggers already sees
        // the right position.
        enemy.SetPosition(position);
        enemy.SetActive(true);
        auto* controller = enemy.GetComponent<rw::EnemyController>();
        // Set after activation, so the test's value is the one that stands.
        controller->isSpawned = spawned;
        return *controller;
    }
    // Unlike Enemy, this also enters the new object in the squad: each call appends to Players, so
    // the latest hero is the last entry.
    rw::PlayerController& Hero(glm::vec3 position) {
        auto& hero = world->CreateObject("Hero").AddComponent<rw::PlayerController>();
        hero.Owner().SetPosition(position);
        squad->Players.emplace_back(hero);
        return hero;
    }
};

} // namespace bftest
