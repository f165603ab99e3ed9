// A small battle on the real templates: a mushroom stands in the circle, an enemy runs in, and they
// fight through their clips' events until the enemy dies and goes back to the pool.
#include "CharacterFixture.h"

#include "characters/heroes/MushroomController.h"

using namespace chartest;
using rw::ObjectType;

namespace {

using BattleFixture = CharacterFixture;

struct BattleCase : BattleFixture, ::testing::WithParamInterface<ObjectType> {};

TEST_P(BattleCase, TheHeroKillsAnEnemyThroughItsClipEvents) {
    auto& hero = SpawnHero<rw::MushroomController>(ObjectType::Mushroom, {0, 0, 0});
    auto& enemy = SpawnEnemy(GetParam(), {0, 0, 9});
    engine::SceneObject& enemyObject = enemy.Owner();
    float enemyHealth = enemy.health;

    bool heroSwung = false;
    for (int frame = 0; frame < 60 * 20 && watch->enemyDead == 0; ++frame) {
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

INSTANTIATE_TEST_SUITE_P(OrdinaryEnemies, BattleCase,
                         ::testing::Values(ObjectType::Dog, ObjectType::Skeleton, ObjectType::EvilEye),
                         [](const auto& info) { return std::string(engine::EnumName(info.param)); });

} // namespace
