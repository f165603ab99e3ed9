// Every shooting and support hero kind, small and merged, from its real template against real
// enemies: it fights (damage, heal or buff), fires its ultimate and ends it, fights on after a
// pause in mid-ultimate and after a death and re-use from the pool; afterwards every shot is back
// in the pool and no buff is left over.
#include "../CharacterFixture.h"

#include "battlefield/projectiles/BaseProjectileController.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/heroes/PowerBufferController.h"
#include "characters/heroes/SpeedBufferController.h"
#include "content/characters/ShooterTemplates.h"
#include "core/events/EventManager.h"
#include "engine/data/Reflect.h"

#include <string>

using namespace chartest;
using rw::ObjectType;

namespace {

constexpr float kEnemyHealth = 100000.0f;

struct HeroKindsScene : CharacterFixture, ::testing::WithParamInterface<std::tuple<ObjectType, bool>> {
    void SetUp() override {
        CharacterFixture::SetUp();
        engine::SceneObject& templates = world->CreateObject("ShooterTemplates");
        templates.SetActive(false);
        for (auto& entry : rw::shooterHeroPoolEntries(templates, rw::CharacterTuning::Load()))
            pool->Pools.push_back(entry);
        for (auto& entry : rw::shotPoolEntries(templates))
            pool->Pools.push_back(entry);
        pool->Pools.push_back({ObjectType::DamageTest, world->CreateObject("Number", &templates), 4, 0});
        auto& upgrades = game->Owner().AddComponent<rw::Level2CharacterCards>();
        upgrades.Grawly_GhostModeTimer = -1.0f; // the test arena has no ghost ground to walk
        game->Level2CharacterCards = upgrades;
        pool->Initialize();
        registry->Initialize(); // fallen enemies leave the registry, as at a run start
    }
    ObjectType Kind() const {
        auto [small, big] = GetParam();
        if (!big) return small;
        return *engine::EnumFromName<ObjectType>(std::string(engine::EnumName(small)) + "Big");
    }
    rw::EnemyController& Foe(glm::vec3 at) {
        rw::EnemyController& enemy = SpawnEnemy(ObjectType::Dog, at);
        enemy.health = enemy.maxHeath = kEnemyHealth;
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
            fought = fought || foe.health < kEnemyHealth || buddy.health > buddyHealth || buddy.damageCount > 0 ||
                     buddy.speedCount > 0;
        }
        return fought;
    }
};

TEST_P(HeroKindsScene, FightsFiresItsUltimateEndsItAndFightsOnAfterAPauseAndAReuse) {
    rw::PlayerController& buddy = SpawnHero(ObjectType::Mushroom, {-1.0f, 0.0f, -1.0f});
    for (int life = 0; life < 2; ++life) {
        SCOPED_TRACE(life);
        rw::PlayerController& hero = SpawnHero(Kind(), {0.0f, 0.0f, 0.0f});
        hero.GameStart();
        buddy.GameStart();
        rw::EnemyController& foe = Foe({0.0f, 0.0f, 3.5f});
        buddy.health = buddy.maxHeath * 0.5f;
        hero.ultiTimer = 1.0f;
        int fired = 0, ended = 0;
        EXPECT_TRUE(RunAndWatch(3.0f, foe, buddy, hero, fired, ended)) << "it fought";
        EXPECT_GE(fired, 1) << "it fired its ultimate";
        EXPECT_GE(hero.timerValue, 0.0f);
        // A pause in the middle of whatever runs now, then on again.
        rw::EventManager::InvokeEvent(rw::EventTypes::Pause);
        Run(0.5f);
        rw::EventManager::InvokeEvent(rw::EventTypes::Resume);
        hero.GameStart(); // the run's resume, as the run manager passes it on
        buddy.GameStart();
        EXPECT_TRUE(RunAndWatch(8.0f, foe, buddy, hero, fired, ended)) << "it fights on";
        EXPECT_GE(ended, 1) << "it ended its ultimate";
        EXPECT_GE(fired, 2) << "and fired the next";
        foe.Die();
        hero.health = 1.0f;
        hero.ReceiveDamage(1000.0f, rw::AttackType::Default, 0.0f, 0, false); // falls, back to the pool
        Run(1.0f);
        EXPECT_FALSE(hero.Owner().ActiveSelf());
    }
    Run(3.0f);
    EXPECT_EQ(buddy.damageCount, 0) << "no power buff left over";
    EXPECT_EQ(buddy.speedCount, 0) << "no speed buff left over";
    for (auto* shot : world->FindObjectsOfType<rw::BaseProjectileController>())
        EXPECT_FALSE(shot->Owner().ActiveInHierarchy()) << shot->Owner().Name() << " still out";
}

std::string KindName(const ::testing::TestParamInfo<std::tuple<ObjectType, bool>>& info) {
    return std::string(engine::EnumName(std::get<0>(info.param))) + (std::get<1>(info.param) ? "Big" : "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, HeroKindsScene,
                         ::testing::Combine(::testing::ValuesIn(rw::shooterHeroKinds()), ::testing::Bool()), KindName);

} // namespace
