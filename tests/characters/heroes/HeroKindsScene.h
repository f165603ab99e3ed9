// A scene of real hero templates against real enemies for the table-driven hero tests: the pool
// holds every hero kind and shot built so far, and a run loop watches a hero fight and count the
// ultimates it fires and ends.
#pragma once
#include "../CharacterFixture.h"

#include "characters/draft/Level2CharacterCards.h"
#include "content/characters/AreaHeroTemplates.h"
#include "content/characters/ShooterTemplates.h"
#include "engine/data/Reflect.h"

#include <string>
#include <tuple>

namespace chartest {

using rw::ObjectType;

inline constexpr float kSceneEnemyHealth = 100000.0f;

struct HeroScene : CharacterFixture {
    rw::Level2CharacterCards* upgrades = nullptr;

    void SetUp() override {
        CharacterFixture::SetUp();
        engine::SceneObject& templates = TemplateHolder("HeroTemplates");
        const rw::CharacterTuning tuning = rw::CharacterTuning::Load();
        AddPools(rw::shooterHeroPoolEntries(templates, tuning));
        AddPools(rw::shotPoolEntries(templates));
        AddPools(rw::areaHeroPoolEntries(templates, tuning));
        AddPools(rw::areaShotPoolEntries(templates));
        pool->Pools.push_back({ObjectType::DamageTest, world->CreateObject("Number", &templates), 4, 0});
        upgrades = &game->Owner().AddComponent<rw::Level2CharacterCards>();
        upgrades->Grawly_GhostModeTimer = -1.0f; // the test arena has no ghost ground to walk
        game->Level2CharacterCards = *upgrades;
        pool->Initialize();
        registry->Initialize(); // fallen enemies leave the registry, as at a run start
    }
    rw::EnemyController& Foe(glm::vec3 at) {
        rw::EnemyController& enemy = SpawnEnemy(ObjectType::Dog, at);
        enemy.health = enemy.maxHeath = kSceneEnemyHealth;
        enemy.speed = 0.0f;
        enemy.damage = 0.0f; // it stands and takes; the heroes' health shows only their own heals
        return enemy;
    }
    // Runs and tells whether the hero's fighting showed: damage dealt, a heal or a buff given.
    // Counts the ultimates fired meanwhile (the full charge is spent, or an instant one restarts it)
    // and ended (the charge starts again).
    bool RunAndWatch(float seconds, const rw::EnemyController& foe, const rw::PlayerController& buddy,
                     const rw::PlayerController& hero, int& fired, int& ended) {
        const float buddyHealth = buddy.health;
        bool fought = false;
        for (float t = 0.0f; t < seconds; t += kFrame) {
            float charge = hero.timerValue;
            bool charging = hero.IsRoutineRunning("UltiCheck");
            world->Step(kFrame);
            bool instant = hero.timerValue < charge && charging && hero.IsRoutineRunning("UltiCheck");
            fired += (instant || (charging && !hero.IsRoutineRunning("UltiCheck"))) ? 1 : 0;
            ended += (instant || (!charging && hero.IsRoutineRunning("UltiCheck"))) ? 1 : 0;
            fought = fought || foe.health < kSceneEnemyHealth || buddy.health > buddyHealth || buddy.damageCount > 0 ||
                     buddy.speedCount > 0;
        }
        return fought;
    }
};

// The table's row: a small kind, and whether its merged form is meant.
struct HeroKindsScene : HeroScene, ::testing::WithParamInterface<std::tuple<ObjectType, bool>> {
    ObjectType Kind() const {
        auto [small, big] = GetParam();
        if (!big) return small;
        return *engine::EnumFromName<ObjectType>(std::string(engine::EnumName(small)) + "Big");
    }
};

inline std::string KindName(const ::testing::TestParamInfo<std::tuple<ObjectType, bool>>& info) {
    return std::string(engine::EnumName(std::get<0>(info.param))) + (std::get<1>(info.param) ? "Big" : "");
}

} // namespace chartest
