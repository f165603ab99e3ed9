// A small battle on the real templates: a mushroom stands in the circle, an enemy runs in, and they
// fight through their clips' events until the enemy dies and goes back to the pool.
#include "CharacterFixture.h"

#include "characters/heroes/MushroomController.h"
#include "content/characters/ShooterTemplates.h"

using namespace chartest;
using rw::ObjectType;

namespace {

using BattleFixture = CharacterFixture;

constexpr float kToughEnough = 250.0f; // health of a small enemy in these fights

struct BattleCase : BattleFixture, ::testing::WithParamInterface<ObjectType> {};

TEST_P(BattleCase, TheHeroKillsAnEnemyThroughItsClipEvents) {
    auto& hero = SpawnHero<rw::MushroomController>(ObjectType::Mushroom, {0, 0, 0});
    auto& enemy = SpawnEnemy(GetParam(), {0, 0, 9});
    // The mushroom's swing reaches every kind, also one that stops farther off than it.
    hero.attackRadius = std::max(hero.attackRadius, enemy.attackRadius + 0.3f);
    hero.damageRadius = std::max(hero.damageRadius, enemy.attackRadius + 0.3f);
    // Long enough a fight for the enemy's own clip to land a blow.
    enemy.health = enemy.maxHeath = std::max(enemy.maxHeath, kToughEnough);
    engine::SceneObject& enemyObject = enemy.Owner();
    float enemyHealth = enemy.health;

    bool heroSwung = false;
    for (int frame = 0; frame < 60 * 60 && watch->enemyDead == 0; ++frame) {
        world->Step(kFrame);
        heroSwung = heroSwung || enemy.health < enemyHealth;
    }
    EXPECT_TRUE(heroSwung);
    EXPECT_EQ(watch->enemyDead, 1);
    EXPECT_EQ(Queued(GetParam(), enemyObject), 1);
    EXPECT_FALSE(enemyObject.ActiveSelf());
    EXPECT_TRUE(squad->enemies.empty());
    // The enemy struck back on the beat of its own clip before it fell.
    EXPECT_LT(hero.health, hero.maxHeath);
    EXPECT_TRUE(hero.IsAlive());
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

std::string KindName(const ::testing::TestParamInfo<ObjectType>& info) {
    return std::string(engine::EnumName(info.param));
}

INSTANTIATE_TEST_SUITE_P(OrdinaryEnemies, BattleCase,
                         ::testing::Values(ObjectType::Dog, ObjectType::Skeleton, ObjectType::EvilEye,
                                           ObjectType::Knight, ObjectType::Snake1, ObjectType::Snake2,
                                           ObjectType::Snake3, ObjectType::SlimeSmall),
                         KindName);

// A ranged enemy stops at its range and hurts the hero with shots made and thrown by its clip.
struct RangedCase : BattleFixture, ::testing::WithParamInterface<ObjectType> {
    void SetUp() override {
        BattleFixture::SetUp();
        engine::SceneObject& shots = world->CreateObject("ShotTemplates");
        shots.SetActive(false);
        for (auto& entry : rw::shotPoolEntries(shots))
            pool->Pools.push_back(entry);
        pool->Initialize();
    }
};

TEST_P(RangedCase, TheShooterHurtsTheHeroFromItsRange) {
    auto& hero = SpawnHero<rw::MushroomController>(ObjectType::Mushroom, {0, 0, 0});
    hero.health = hero.maxHeath = 1e6f;
    auto& enemy = SpawnEnemy(GetParam(), {0, 0, 20});
    Run(12.0f);
    EXPECT_LT(hero.health, hero.maxHeath) << "its shots reached the hero";
    EXPECT_GT(glm::distance(enemy.Owner().Position(), hero.Owner().Position()), 4.0f) << "it fought from afar";
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(RangedEnemies, RangedCase, ::testing::Values(ObjectType::MrMucus, ObjectType::SkeletonArcher),
                         KindName);

} // namespace
