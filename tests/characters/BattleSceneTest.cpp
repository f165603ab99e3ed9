// A small battle on the real templates: a mushroom stands in the circle, a dog runs in, and they
// fight through their clips' events until the dog dies and goes back to the pool.
#include "CharacterFixture.h"

#include "characters/heroes/MushroomController.h"

using namespace chartest;
using rw::ObjectType;

namespace {

using BattleFixture = CharacterFixture;

TEST_F(BattleFixture, TheHeroKillsAnEnemyThroughItsClipEvents) {
    auto& hero = SpawnHero<rw::MushroomController>(ObjectType::Mushroom, {0, 0, 0});
    auto& dog = SpawnEnemy(ObjectType::Dog, {0, 0, 9});
    engine::SceneObject& dogObject = dog.Owner();
    float dogHealth = dog.health;

    bool heroSwung = false;
    for (int frame = 0; frame < 60 * 20 && watch->enemyDead == 0; ++frame) {
        world->Step(kFrame);
        heroSwung = heroSwung || dog.health < dogHealth;
    }
    EXPECT_TRUE(heroSwung);
    EXPECT_EQ(watch->enemyDead, 1);
    EXPECT_EQ(Queued(ObjectType::Dog, dogObject), 1);
    EXPECT_FALSE(dogObject.ActiveSelf());
    EXPECT_TRUE(squad->enemies.empty());
    // The dog bit back on the beat of its own clip before it fell.
    EXPECT_LT(hero.health, hero.maxHeath);
    EXPECT_TRUE(hero.IsAlive());
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

} // namespace
