// A small battle for character tests: the run manager, save record, pool with the real character
// templates, squad with its circle, enemy registry and item pool, on a flat navigation arena. A
// stand-in for the squad's frame work fills the circle's enemy list and raises NoMovement.
#pragma once
#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/pickups/Collectible.h"
#include "battlefield/projectiles/BaseProjectileController.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/PlayerController.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "content/characters/CharacterPool.h"
#include "core/events/EventManager.h"
#include "core/events/SceneObjectArgs.h"
#include "core/pool/ObjectPool.h"
#include "engine/animation/Animator.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavigationSystem.h"
#include "support/ManagersFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace chartest {

using testsupport::kFrame;
inline constexpr float kArenaSize = 40.0f; // metres

// Counts the events the characters raise and does the squad's share of the frame.
// A projectile that only counts its launches, for the enemies and bosses that throw them.
struct CountingShot : rw::BaseProjectileController {
    RW_COMPONENT(CountingShot)
    CountingShot() = default;
    static inline int launches = 0;
    void Movement(glm::vec3) override { ++launches; }
};

struct BusWatch : engine::Component {
    RW_COMPONENT(BusWatch)
    int enemyDead = 0;
    int playerDead = 0;
    int removeEnemy = 0;
    rw::SquadManager* squad = nullptr;
    void OnEnable() override {
        using rw::EventManager, rw::EventTypes;
        EventManager::RegisterEvent(EventTypes::EnemyDead, this, &BusWatch::OnEnemyDead);
        EventManager::RegisterEvent(EventTypes::PlayerDead, this, &BusWatch::OnPlayerDead);
        EventManager::RegisterEvent(EventTypes::AddEnemy, this, &BusWatch::OnAddEnemy);
        EventManager::RegisterEvent(EventTypes::RemoveEnemy, this, &BusWatch::OnRemoveEnemy);
    }
    void OnDisable() override {
        using rw::EventManager, rw::EventTypes;
        EventManager::UnregisterEvent(EventTypes::EnemyDead, this, &BusWatch::OnEnemyDead);
        EventManager::UnregisterEvent(EventTypes::PlayerDead, this, &BusWatch::OnPlayerDead);
        EventManager::UnregisterEvent(EventTypes::AddEnemy, this, &BusWatch::OnAddEnemy);
        EventManager::UnregisterEvent(EventTypes::RemoveEnemy, this, &BusWatch::OnRemoveEnemy);
    }
    void OnEnemyDead(rw::EventArgs&) { ++enemyDead; }
    void OnPlayerDead(rw::EventArgs& args) {
        ++playerDead;
        auto& dead = static_cast<rw::SceneObjectArgs&>(args);
        std::erase_if(squad->Players, [&](const auto& p) { return !p || &p->Owner() == dead.sceneObject.Get(); });
    }
    void OnAddEnemy(rw::EventArgs& args) {
        squad->enemies.push_back(static_cast<rw::SceneObjectArgs&>(args).sceneObject);
    }
    void OnRemoveEnemy(rw::EventArgs& args) {
        ++removeEnemy;
        auto* gone = static_cast<rw::SceneObjectArgs&>(args).sceneObject.Get();
        std::erase_if(squad->enemies, [&](const auto& e) { return e.Get() == gone; });
    }
};

struct CharacterFixture : testsupport::ManagersFixture {
    rw::ObjectPool* pool = nullptr;
    rw::SquadManager* squad = nullptr;
    rw::EnemyManager* registry = nullptr;
    rw::ItemSpecificEfects* items = nullptr;
    BusWatch* watch = nullptr;
    int stageHook = -1;

    void SetUp() override {
        OpenScene("Battle");
        BuildArena();
        BuildManagers();
        // The input layer raises Always once per frame; enemies take their target step on it.
        // The squad may go with its scene (a test that loads another): the hook holds a checked reference.
        engine::Ref<rw::SquadManager> liveSquad(squad);
        stageHook = world->AddStageHook(engine::FrameStage::Update, [liveSquad](const engine::FrameTime&) {
            rw::EventManager::InvokeEvent(rw::EventTypes::Always);
            if (liveSquad && !liveSquad->enemies.empty()) rw::EventManager::InvokeEvent(rw::EventTypes::NoMovement);
        });
    }
    void TearDown() override {
        world->RemoveStageHook(stageHook);
        ManagersFixture::TearDown();
    }

    void BuildArena() {
        engine::NavGeometry geometry;
        geometry.AddPlane(glm::mat4(1.0f), glm::vec3(0.0f), glm::vec2(kArenaSize),
                          engine::NavigationSystem::kWalkableArea);
        ASSERT_TRUE(world->Get<engine::NavigationSystem>().Build(geometry));
    }

    void BuildManagers() {
        AddServices(world->CreateObject("Services"));

        engine::SceneObject& templates = world->CreateObject("Templates");
        templates.SetActive(false);
        engine::SceneObject& managers = world->CreateObject("Game");
        managers.SetActive(false);
        AddGameManager(managers);
        pool = &managers.AddComponent<rw::ObjectPool>();
        pool->Pools = rw::characterPoolEntries(templates, rw::CharacterTuning::Load());
        engine::SceneObject& orb = world->CreateObject("Orb", &templates);
        orb.AddComponent<rw::Collectible>();
        pool->Pools.push_back({rw::ObjectType::Collectible, orb, 30, 100});
        squad = &managers.AddComponent<rw::SquadManager>();
        registry = &managers.AddComponent<rw::EnemyManager>();
        items = &managers.AddComponent<rw::ItemSpecificEfects>();
        items->CappedDodgeChance = -1.0f; // no dodges unless a test asks for them
        watch = &managers.AddComponent<BusWatch>();
        watch->squad = squad;
        engine::SceneObject& circle = world->CreateObject("Circle");
        auto& area = circle.AddComponent<rw::CircleAreaController>();
        area.radius = 6.0f;
        area.speed = 5.0f;
        squad->CircleAreaController = area;
        game->ObjectPool = pool;
        game->SquadManager = squad;
        game->EnemyManager = registry;
        game->ItemSpecificEfects = items;
        managers.SetActive(true);
        game->isGameStart = true;
    }

    // A hidden holder under which templates are built, as the game scene keeps them for its pool.
    engine::SceneObject& TemplateHolder(const std::string& name) {
        engine::SceneObject& holder = world->CreateObject(name);
        holder.SetActive(false);
        return holder;
    }
    // Puts `entries` into the pool after the ones it has.
    void AddPools(const std::vector<rw::ObjectPool::Pool>& entries) {
        pool->Pools.insert(pool->Pools.end(), entries.begin(), entries.end());
    }

    // Makes `object` the pool's template of `kind`, in place of the real one when there is one.
    void UsePoolTemplate(rw::ObjectType kind, engine::SceneObject& object, int32_t size, int32_t maxSize = 0) {
        for (auto& entry : pool->Pools)
            if (entry.Type == kind) {
                entry = {kind, object, size, maxSize};
                return;
            }
        pool->Pools.push_back({kind, object, size, maxSize});
    }

    template <class T = rw::PlayerController> T& SpawnHero(rw::ObjectType kind, glm::vec3 at) {
        engine::SceneObject* object = pool->SpawnFromPool(kind, at, glm::vec3(0.0f));
        EXPECT_NE(object, nullptr);
        T& hero = *object->GetComponent<T>();
        squad->Players.emplace_back(&hero);
        hero.Initialize(0);
        return hero;
    }

    template <class T = rw::EnemyController> T& SpawnEnemy(rw::ObjectType kind, glm::vec3 at) {
        engine::SceneObject* object = pool->SpawnFromPool(kind, at, glm::vec3(0.0f));
        EXPECT_NE(object, nullptr);
        T& enemy = *object->GetComponent<T>();
        registry->enemies.emplace_back(&enemy);
        enemy.Initialize(0);
        return enemy;
    }

    // How many times `object` waits in its kind's queue.
    int Queued(rw::ObjectType kind, const engine::SceneObject& object) const {
        const auto& queue = pool->PoolDictionary.at(kind);
        return static_cast<int>(
            std::count_if(queue.begin(), queue.end(), [&](const auto& e) { return e.Get() == &object; }));
    }

    // Orbs handed out by the pool and not yet back.
    int OrbsOut() const {
        int out = 0;
        for (auto* orb : world->FindObjectsOfType<rw::Collectible>())
            out += orb->Owner().ActiveInHierarchy() ? 1 : 0;
        return out;
    }

    float AnimatorSpeed(rw::HumanoidController& character) {
        return character.Owner().GetComponent<engine::Animator>()->speed;
    }
};

} // namespace chartest
