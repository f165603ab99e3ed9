// A battle scene for the squad's skills: the run manager with its pool, registry, draft and
// missions, the squad circle carrying one child per skill, pooled skill objects and enemies that
// keep a record of every hit they take.
#pragma once
#include "../BattlefieldFixture.h"

#include "battlefield/skills/BaseSkillController.h"
#include "battlefield/skills/MeteorController.h"
#include "characters/draft/CardManager.h"
#include "characters/draft/InGameSaveableCards.h"
#include "characters/items/ItemSpecificEfects.h"
#include "core/events/PoolTypeArgs.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tweens/Tweens.h"
#include "menus/missions/MissionManager.h"

#include <functional>
#include <map>

namespace skilltest {

using bftest::kFrame;

// One hit as the enemy received it.
struct Hit {
    float value = 0.0f;
    rw::AttackType type = rw::AttackType::Default;
    float duration = 0.0f;
    double time = 0.0;
};

// An enemy that remembers its hits and dies as the character base does, at 0 health.
struct TargetEnemy : rw::EnemyController {
    RW_COMPONENT(TargetEnemy)
    std::vector<Hit> hits;
    // Runs after each hit (a boss whose death ends the chapter and kills the rest).
    std::function<void()> afterHit;
    void ReceiveDamage(float value, rw::AttackType type, float duration, int burnValue, bool critic) override {
        hits.push_back({value, type, duration, engine::World::Current().Time().time});
        rw::EnemyController::ReceiveDamage(value, type, duration, burnValue, critic);
        if (afterHit) afterHit();
    }
    float Total() const {
        float sum = 0.0f;
        for (const Hit& hit : hits)
            sum += hit.value;
        return sum;
    }
};

struct SkillFixture : bftest::BattlefieldFixture {
    static constexpr int kPoolSize = 12;
    static constexpr float kCircleRadius = 3.0f;
    static constexpr float kEnemyHealth = 1e6f;

    rw::CardManager* draft = nullptr;
    rw::InGameSaveableCards* picks = nullptr;
    rw::MissionManager* missions = nullptr;
    rw::ItemSpecificEfects* items = nullptr;
    engine::SceneObject* circle = nullptr;

    void SetUp() override {
        BattlefieldFixture::SetUp();
        rw::BaseSkillController::portalDamage = 0.0f;
        engine::Log::ResetErrorCount();
        circle = &squad->CircleAreaController->Owner();
        squad->CircleAreaController->radius = kCircleRadius;
        draft = &world->CreateObject("Draft").AddComponent<rw::CardManager>();
        picks = &draft->Owner().AddComponent<rw::InGameSaveableCards>();
        draft->Cards = *picks;
        picks->CardManager = *draft;
        game->CardManager = draft;
        missions = &world->CreateObject("Missions").AddComponent<rw::MissionManager>();
        game->MissionManager = missions;
        // The stat pool only holds values here: kept inactive, it takes part in no event.
        engine::SceneObject& itemHolder = world->CreateObject("Items");
        itemHolder.SetActive(false);
        items = &itemHolder.AddComponent<rw::ItemSpecificEfects>();
        game->ItemSpecificEfects = items;
        for (rw::ObjectType kind :
             {rw::ObjectType::ElectricSkill, rw::ObjectType::FireSkill, rw::ObjectType::HelesonSkill,
              rw::ObjectType::MeteorSkill, rw::ObjectType::ProjectileSkill, rw::ObjectType::BombSkill,
              rw::ObjectType::TornadoSkill})
            AddCard(kind, 7);
        pool->Pools = {
            PoolEntry(rw::ObjectType::HelesonSkill, Plain("Blade")), PoolEntry(rw::ObjectType::ElectricSkill, Strike()),
            PoolEntry(rw::ObjectType::MeteorSkill, Meteor()), PoolEntry(rw::ObjectType::ProjectileSkill, Plain("Shot")),
            PoolEntry(rw::ObjectType::TornadoSkill, Plain("Tornado"))};
        pool->Initialize();
    }

    void TearDown() override {
        EXPECT_EQ(engine::Log::ErrorCount(), 0) << "a callback failed";
        BattlefieldFixture::TearDown();
    }

    void AddCard(rw::ObjectType kind, int maxLevel) {
        rw::SquadCardSettings card;
        card.Name = std::string(engine::EnumName(kind));
        card.SquadCardType = kind;
        card.SquadObjectType = rw::SquadObjectType::Skill;
        card.MaxLevel = maxLevel;
        std::erase_if(draft->CardsPossibilities, [&](const auto& c) { return c.Name == card.Name; });
        std::erase_if(draft->SquadCardCatalog, [&](const auto& c) { return c.Name == card.Name; });
        draft->CardsPossibilities.push_back(card);
        draft->SquadCardCatalog.push_back(card);
    }

    rw::ObjectPool::Pool PoolEntry(rw::ObjectType kind, engine::SceneObject& model) {
        return {kind, model, kPoolSize, kPoolSize};
    }
    engine::SceneObject& Plain(const std::string& name) {
        engine::SceneObject& object = world->CreateObject(name);
        object.SetActive(false);
        return object;
    }
    engine::SceneObject& Strike() {
        engine::SceneObject& strike = Plain("Strike");
        world->CreateObject("Flash", &strike).AddComponent<engine::ParticleSystem>();
        return strike;
    }
    engine::SceneObject& Meteor() {
        engine::SceneObject& meteor = Plain("Meteor");
        auto& controller = meteor.AddComponent<rw::MeteorController>();
        controller.model = world->CreateObject("Rock", &meteor);
        controller.particle = world->CreateObject("Burn", &meteor);
        return meteor;
    }

    // Objects of the kind waiting in the pool: all of them once every effect has finished.
    size_t Waiting(rw::ObjectType kind) { return pool->PoolDictionary[kind].size(); }

    // A skill on its own child of the squad circle.
    template <class S> S& Skill() {
        engine::SceneObject& holder = world->CreateObject("Skill", circle);
        return holder.AddComponent<S>();
    }

    // A registered enemy standing on a 1 x 1 footprint round `position`.
    TargetEnemy& Target(glm::vec3 position, float health = kEnemyHealth) {
        engine::SceneObject& body = world->CreateObject("Enemy");
        body.SetActive(false);
        auto& data = body.AddComponent<rw::Variables>();
        const glm::vec3 corners[] = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f}};
        for (const glm::vec3& corner : corners) {
            engine::SceneObject& c = world->CreateObject("Corner", &body);
            c.SetLocalPosition(corner);
            data.Corners.emplace_back(c);
        }
        auto& enemy = body.AddComponent<TargetEnemy>();
        enemy.Variables = data;
        enemy.health = enemy.maxHeath = health;
        enemy.isSpawned = true;
        body.SetPosition(position);
        body.SetActive(true);
        registry->SetEnemyList(enemy);
        return enemy;
    }

    void Grant(rw::ObjectType kind, int times = 1) {
        for (int i = 0; i < times; ++i)
            rw::EventManager::InvokeEvent(rw::EventTypes::CreateSkill, rw::PoolTypeArgs(kind));
    }
    // Grants of `times` levels while the card pick pauses the game, then the run goes on.
    void GrantPaused(rw::ObjectType kind, int times = 1) {
        game->isGameStart = false;
        Grant(kind, times);
        game->isGameStart = true;
    }
    void Frames(int n) {
        for (int i = 0; i < n; ++i)
            world->Step(kFrame);
    }
    double Now() const { return world->Time().time; }
};

} // namespace skilltest
