// The shots: piercing and sticking, one hit per character, life steal truncation, a stuck shot
// released with its dying host, the homing bolt, the lightning chain's reach and order, the
// fireball's spreading burn, and every shot back in the pool afterwards.
#include "../../characters/CharacterFixture.h"

#include "battlefield/projectiles/ArrowController.h"
#include "battlefield/projectiles/BulletController.h"
#include "battlefield/projectiles/CrossbowArrowController.h"
#include "battlefield/projectiles/ElectricController.h"
#include "battlefield/projectiles/FireballController.h"
#include "battlefield/projectiles/HealerBulletController.h"
#include "battlefield/projectiles/MucusController.h"
#include "characters/draft/Level2CharacterCards.h"
#include "engine/render/LineRenderer.h"

#include <vector>

using namespace chartest;
using rw::ObjectType;

namespace {

// Enemy() gives this health to each target, and Lost() measures damage from it, so both must use
// the same constant. The damages in the tests stay well below it, so no target dies of its hits
// before its loss is read.
constexpr float kEnemyHealth = 100.0f;
constexpr float kShotSpeed = 20.0f; // units per second
// With one second of flight, a shot's EndDistance has the same number as its speed: 20 units per
// second for 1 s is 20 units. Changing this alone would break that match and the arrival times the
// tests count on.
constexpr float kFlightSeconds = 1.0f;
constexpr float kShotHeight = 0.5f;

// A test first registers and tunes its kinds with AddShotKind, then calls BuildPool, and only then
// takes shots and spawns characters. Settings are changed on the template, before the pool is
// built from it.
struct ProjectileFixture : CharacterFixture {
    engine::SceneObject* shotTemplates = nullptr;

    void SetUp() override {
        CharacterFixture::SetUp();
        shotTemplates = &world->CreateObject("ShotTemplates");
        shotTemplates->SetActive(false);
        // Damage numbers are the battle display's; a plain object stands for one here.
        engine::SceneObject& number = world->CreateObject("Number", shotTemplates);
        pool->Pools.push_back({ObjectType::DamageTest, number, 4, 0});
    }

    // A shot kind in the pool; `settings` is the kind's own tuning record.
    template <class T, class S> T& AddShotKind(ObjectType kind, S T::*settings) {
        // The shot kinds name their tuning records differently (arrowSettings, bulletSettings), so
        // the caller passes a pointer to the member. Its record type must have MoveTime, EndTime
        // and EndDistance; fields of one kind alone, such as PiercingCount, are set by the test
        // through the returned template.
        engine::SceneObject& object = world->CreateObject("Shot", shotTemplates);
        T& shot = object.AddComponent<T>();
        S& record = shot.*settings;
        record.MoveTime = kFlightSeconds;
        record.EndTime = 2.0f;
        record.EndDistance = kShotSpeed;
        UsePoolTemplate(kind, object, 2, 20);
        return shot;
    }
    void BuildPool() {
        pool->Initialize();
        game->isGameStart = false; // characters stand still; shots fly regardless
    }
    template <class T> T& Take(ObjectType kind, glm::vec3 at) {
        engine::SceneObject* object = pool->SpawnFromPool(kind, at, glm::vec3(0.0f));
        EXPECT_NE(object, nullptr);
        return *object->GetComponent<T>();
    }
    rw::EnemyController& Enemy(glm::vec3 at) {
        rw::EnemyController& enemy = SpawnEnemy(ObjectType::Dog, at);
        enemy.health = enemy.maxHeath = kEnemyHealth;
        return enemy;
    }
    // Places enemies along +x, the line the shots fly from the origin. Row(4) stands at x = 3, 5,
    // 7 and 9, which a shot at 20 units per second reaches after about 0.15, 0.25, 0.35 and 0.45
    // s.
    std::vector<rw::EnemyController*> Row(int n, float spacing = 2.0f) {
        std::vector<rw::EnemyController*> row;
        for (int i = 0; i < n; ++i)
            row.push_back(&Enemy({3.0f + spacing * static_cast<float>(i), 0.0f, 0.0f}));
        return row;
    }
    // Asks for exactly one queue entry, so a shot still out and a shot returned twice both fail.
    bool InPool(ObjectType kind, rw::BaseProjectileController& shot) const { return Queued(kind, shot.Owner()) == 1; }
};

// Holds only for enemies made by Enemy(), since others start with a different health.
float Lost(const rw::EnemyController& e) {
    return kEnemyHealth - e.health;
}

TEST_F(ProjectileFixture, ArrowPiercesItsCountAndSticksWhileUltiArrowsPassEverything) {
    struct Case {
        bool ulti;
        std::vector<float> lost; // per enemy along the line
        bool sticksInThird;
    };
    // With a piercing count of 3 the normal arrow hurts three enemies, stops in the third and
    // never reaches the fourth. The ulti arrow ignores the count, hurts all four and sticks in
    // none.
    const Case cases[] = {{false, {10, 10, 10, 0}, true}, {true, {10, 10, 10, 10}, false}};
    auto& templ = AddShotKind(ObjectType::Arrow, &rw::ArrowController::arrowSettings);
    templ.arrowSettings.PiercingCount = 3;
    BuildPool();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ulti ? "ulti" : "normal");
        auto row = Row(4);
        auto& arrow = Take<rw::ArrowController>(ObjectType::Arrow, {0.0f, kShotHeight, 0.0f});
        arrow.Initialize(ObjectType::Arrow, false, 10.0f, c.ulti, false);
        // The direction has an upward part on purpose. An arrow that kept it would climb 2.7 units
        // on the 9 to the fourth enemy, yet the ulti case expects that enemy to be hit too.
        arrow.Movement({1.0f, 0.3f, 0.0f});
        // In 0.6 s the arrow covers 12 units: past the last enemy at 9, but short of its full 20,
        // so the parent can be checked while the arrow is still out.
        Run(0.6f);
        for (size_t i = 0; i < row.size(); ++i)
            EXPECT_FLOAT_EQ(Lost(*row[i]), c.lost[i]) << i;
        EXPECT_EQ(arrow.Owner().Parent() == &row[2]->Owner(), c.sticksInThird);
        // Outlasts the 1 s flight and the 2 s EndTime together. The hosts are still alive here, so
        // the stuck arrow has to come back by time alone.
        Run(kFlightSeconds + 2.5f);
        EXPECT_TRUE(InPool(ObjectType::Arrow, arrow));
        // Clears the line, or the next case's arrow would meet this row and its own in the same
        // places.
        for (auto* e : row)
            e->Die();
    }
}

TEST_F(ProjectileFixture, CrossbowBoltPiercesTwoAndSticksAlsoAsUlti) {
    auto& templ = AddShotKind(ObjectType::CrossbowArrow, &rw::CrossbowArrowController::arrowSettings);
    templ.arrowSettings.PiercingCount = 2;
    BuildPool();
    // Unlike the arrow, the bolt keeps its count as ulti, so both rounds expect the same result:
    // two enemies hurt and the bolt stuck in the second.
    for (bool ulti : {false, true}) {
        auto row = Row(3);
        auto& bolt = Take<rw::CrossbowArrowController>(ObjectType::CrossbowArrow, {0.0f, kShotHeight, 0.0f});
        bolt.Initialize(ObjectType::CrossbowArrow, false, 10.0f, ulti, false);
        bolt.Movement({1.0f, 0.0f, 0.0f});
        Run(0.6f);
        EXPECT_FLOAT_EQ(Lost(*row[0]), 10.0f);
        EXPECT_FLOAT_EQ(Lost(*row[1]), 10.0f);
        EXPECT_FLOAT_EQ(Lost(*row[2]), 0.0f);
        EXPECT_EQ(bolt.Owner().Parent(), &row[1]->Owner());
        for (auto* e : row)
            e->Die();
        // Only 0.7 s have passed since launch, less than the flight time and far less than
        // EndTime, so the bolt's return can only come from the death of its host.
        Run(0.1f);
        EXPECT_TRUE(InPool(ObjectType::CrossbowArrow, bolt)) << "released with its dying host";
    }
}

TEST_F(ProjectileFixture, ABulletHitsOneCharacterOnceHowEverLongItIsInside) {
    auto& templ = AddShotKind(ObjectType::Bullet, &rw::BulletController::bulletSettings);
    templ.bulletSettings.EndDistance = 0.0f; // it stays inside its target for the whole poll
    BuildPool();
    auto& enemy = Enemy({0.0f, 0.0f, 0.0f});
    auto& bullet = Take<rw::BulletController>(ObjectType::Bullet, {0.0f, kShotHeight, 0.0f});
    bullet.Initialize(ObjectType::Bullet, false, 7.0f, false, false);
    bullet.Movement({0.0f, 1.0f, 0.0f}); // upward only: no horizontal direction
    EXPECT_TRUE(InPool(ObjectType::Bullet, bullet)) << "the first check, at launch, hits";
    EXPECT_EQ(bullet.Owner().Parent(), &pool->Owner()) << "a launch that hit at once ends there";
    // Runs past the whole flight time. A poll that went on after the hit would cost the enemy a
    // second 7 or queue the bullet twice.
    Run(kFlightSeconds + 0.2f);
    EXPECT_FLOAT_EQ(Lost(enemy), 7.0f);
    EXPECT_TRUE(InPool(ObjectType::Bullet, bullet));
}

TEST_F(ProjectileFixture, AStillShotPollsForItsFlightTimeAndGoesBack) {
    AddShotKind(ObjectType::Arrow, &rw::ArrowController::arrowSettings).arrowSettings.PiercingCount = 1;
    BuildPool();
    auto& arrow = Take<rw::ArrowController>(ObjectType::Arrow, {0.0f, kShotHeight, 0.0f});
    arrow.Initialize(ObjectType::Arrow, false, 5.0f, false, false);
    // With no direction the arrow stays where it is but still checks for hits during its flight
    // time.
    arrow.Movement(glm::vec3(0.0f));
    Run(kFlightSeconds * 0.5f);
    EXPECT_EQ(arrow.Owner().Position(), glm::vec3(0.0f, kShotHeight, 0.0f));
    // Spawned 0.5 s into the 1 s poll, so a check made only at launch would miss it.
    auto& late = Enemy({0.0f, 0.0f, 0.0f}); // walks under a waiting shot
    Run(0.1f);
    EXPECT_FLOAT_EQ(Lost(late), 5.0f);
    EXPECT_EQ(arrow.Owner().Parent(), &late.Owner());
    late.Die();
    Run(0.1f);
    EXPECT_TRUE(InPool(ObjectType::Arrow, arrow));
    EXPECT_FALSE(arrow.player) << "a returned shot forgets its shooter";
    EXPECT_FALSE(arrow.target);
}

TEST_F(ProjectileFixture, LifeStealHealsTheShooterByTheTruncatedShareOfOneHit) {
    struct Case {
        float damage, ratePercent, healed;
    };
    // The rate is a percentage and the fraction is dropped: 10% of 9 is 0.9 and heals 0, 50% of 25
    // is 12.5 and heals 12. Rounding would give 1 for the first, so these cases tell the two
    // apart.
    const Case cases[] = {{9.0f, 10.0f, 0.0f}, {9.0f, 0.0f, 0.0f}, {30.0f, 10.0f, 3.0f}, {25.0f, 50.0f, 12.0f}};
    AddShotKind(ObjectType::Bullet, &rw::BulletController::bulletSettings);
    BuildPool();
    rw::PlayerController& hero = SpawnHero(ObjectType::Mushroom, {-5.0f, 0.0f, -5.0f});
    for (const Case& c : cases) {
        // Packs both inputs into one number for the failure message: damage 9 at 10 percent reads
        // 9010.
        SCOPED_TRACE(c.damage * 1000 + c.ratePercent);
        items->CappedLifeStealRate = c.ratePercent;
        hero.health = 10.0f;
        // The high maximum leaves room for the healing, so a cap cannot hide a wrong amount.
        hero.maxHeath = 1000.0f;
        auto& enemy = Enemy({4.0f, 0.0f, 0.0f});
        auto& bullet = Take<rw::BulletController>(ObjectType::Bullet, {0.0f, kShotHeight, 0.0f});
        // Has to be set before Movement, because the first hit check already runs at launch.
        bullet.player = &hero;
        bullet.Initialize(ObjectType::Bullet, false, c.damage, false, false);
        bullet.Movement({1.0f, 0.0f, 0.0f});
        Run(0.4f);
        EXPECT_FLOAT_EQ(Lost(enemy), c.damage);
        EXPECT_FLOAT_EQ(hero.health, 10.0f + c.healed);
        enemy.Die();
    }
}

TEST_F(ProjectileFixture, AShotAtHeroesHitsNothingOnceTheLastHeroHasFallen) {
    AddShotKind(ObjectType::MucusProjectile, &rw::MucusController::mucusSettings).mucusSettings.PiercingCount = 1;
    BuildPool();
    auto& spit = Take<rw::MucusController>(ObjectType::MucusProjectile, {0.0f, kShotHeight, 0.0f});
    // The second argument is true here and false in the other tests: this shot is aimed at heroes.
    // The test spawns none, so the hit check must cope with having nobody to find.
    spit.Initialize(ObjectType::MucusProjectile, true, 5.0f, false, false);
    spit.Movement({1.0f, 0.0f, 0.0f});
    // A miss goes back when the flight ends; at 1.1 s it has not waited for the 2 s of EndTime.
    Run(kFlightSeconds + 0.1f);
    EXPECT_TRUE(InPool(ObjectType::MucusProjectile, spit));
}

TEST_F(ProjectileFixture, HomingBoltHitsOnArrivalAndGoesBackUnspentWhenItsEnemyDiesOrIsMissing) {
    auto& templ = AddShotKind(ObjectType::HealerBullet, &rw::HealerBulletController::bulletSettings);
    // For this kind MoveTime is a pace, not a total: 0.05 s per unit makes the 4 units to the
    // first enemy take about 0.2 s.
    templ.bulletSettings.MoveTime = 0.05f; // seconds per unit
    BuildPool();
    auto& near = Enemy({4.0f, 0.0f, 0.0f});
    auto& bolt = Take<rw::HealerBulletController>(ObjectType::HealerBullet, {0.0f, 1.0f, 0.0f});
    bolt.Initialize(ObjectType::HealerBullet, false, 12.0f, false, false);
    // Setting the enemy is what launches this bolt; Movement is not called.
    bolt.SetEnemy(&near);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Lost(near), 12.0f);
    EXPECT_TRUE(InPool(ObjectType::HealerBullet, bolt));

    auto& doomed = Enemy({8.0f, 0.0f, 0.0f});
    auto& second = Take<rw::HealerBulletController>(ObjectType::HealerBullet, {0.0f, 1.0f, 0.0f});
    second.Initialize(ObjectType::HealerBullet, false, 12.0f, false, false);
    second.SetEnemy(&doomed);
    // The enemy is 8 units away, about 0.4 s of flight, so it dies while the bolt is still under
    // way.
    Run(0.1f);
    doomed.Die();
    Run(0.1f);
    EXPECT_TRUE(InPool(ObjectType::HealerBullet, second)) << "not carried into the pool by its enemy";

    auto& third = Take<rw::HealerBulletController>(ObjectType::HealerBullet, {0.0f, 1.0f, 0.0f});
    third.Initialize(ObjectType::HealerBullet, false, 12.0f, false, false);
    // Without an enemy the bolt goes back within this call, which is why the check follows with no
    // Run between.
    third.SetEnemy(nullptr);
    EXPECT_TRUE(InPool(ObjectType::HealerBullet, third));
}

TEST_F(ProjectileFixture, LightningChainsWithinReachClosestToTheHandFirstAndNeverTwice) {
    auto& templ = AddShotKind(ObjectType::Electric, &rw::ElectricController::electricSettings);
    templ.electricSettings.LightningCount = 3;
    templ.electricSettings.AttackRange = 3.0f;
    templ.electricSettings.BreakingRange = 0.5f;
    templ.electricSettings.BreakingRadius = 0.2f;
    engine::LineRenderer& line = templ.Owner().AddComponent<engine::LineRenderer>();
    templ.renderer = line;
    BuildPool();
    // Two at the same distance from the hand: the earlier registered is struck first. The third
    // stands within 8 of the hand but more than 3 from every strike; the fourth has died.
    auto& first = Enemy({0.0f, 0.0f, 2.0f});
    auto& tied = Enemy({0.0f, 0.0f, -2.0f});
    auto& outOfChain = Enemy({7.5f, 0.0f, 0.0f});
    // It stands 1 unit from the first strike, well within the chain's reach, so it would be the
    // next link if it were alive.
    auto& dead = Enemy({0.0f, 0.0f, 3.0f});
    auto& zeus = Take<rw::ElectricController>(ObjectType::Electric, {0.0f, 1.0f, 0.0f});
    zeus.Initialize(ObjectType::Electric, false, 10.0f, false, false);
    // Dies after Initialize but before Movement, so the strikes must go by who is alive when they
    // start.
    dead.Die();
    zeus.Movement(glm::vec3(0.0f));
    EXPECT_FLOAT_EQ(Lost(first), 10.0f) << "the first strike is at once";
    EXPECT_FLOAT_EQ(Lost(tied), 0.0f);
    Run(0.15f);
    EXPECT_FLOAT_EQ(Lost(tied), 0.0f) << "4 from the first strike, beyond its reach of 3";
    EXPECT_FLOAT_EQ(Lost(outOfChain), 0.0f);
    EXPECT_GT(zeus.renderer->PositionCount(), 1);
    Run(2.5f);
    EXPECT_TRUE(InPool(ObjectType::Electric, zeus));
    // The line is emptied on return, so the next use of this pooled shot does not begin with the
    // old bolt drawn.
    EXPECT_EQ(zeus.renderer->PositionCount(), 0);
}

TEST_F(ProjectileFixture, LightningWithAnOpenChainStrikesBothCandidatesAndStops) {
    auto& templ = AddShotKind(ObjectType::Electric, &rw::ElectricController::electricSettings);
    templ.electricSettings.LightningCount = 3;
    // The two enemies are 3 apart, within this reach of 5, so the chain can go from one to the
    // other.
    templ.electricSettings.AttackRange = 5.0f;
    BuildPool();
    auto& a = Enemy({0.0f, 0.0f, 2.0f});
    auto& b = Enemy({0.0f, 0.0f, 5.0f});
    auto& zeus = Take<rw::ElectricController>(ObjectType::Electric, {0.0f, 1.0f, 0.0f});
    zeus.Initialize(ObjectType::Electric, false, 10.0f, false, false);
    zeus.Movement(glm::vec3(0.0f));
    Run(0.5f);
    // The count would allow a third strike, but only two enemies are there. A chain that could
    // return to one already struck would take 20 from it.
    EXPECT_FLOAT_EQ(Lost(a), 10.0f);
    EXPECT_FLOAT_EQ(Lost(b), 10.0f);
    EXPECT_EQ(zeus.controllers.size(), 2u);
}

TEST_F(ProjectileFixture, FireballSpreadsItsBurnToTheNearEnemiesItsCountAllows) {
    auto& templ = AddShotKind(ObjectType::Fire, &rw::FireballController::fireBallSettings);
    templ.fireBallSettings.BurnDuration = 3.0f;
    templ.fireBallSettings.BurnDamagePerSecond = 4;
    templ.fireBallSettings.AttackType = rw::AttackType::Default; // damage only: the burn ticks are the intake's
    rw::Level2CharacterCards& upgrades = game->Owner().AddComponent<rw::Level2CharacterCards>();
    game->Level2CharacterCards = upgrades;
    BuildPool();
    rw::PlayerController& hero = SpawnHero(ObjectType::Mushroom, {-5.0f, 0.0f, -5.0f});
    items->CappedLifeStealRate = 50.0f;
    // A burn count of 2 spreads the hit to two neighbours; 0 turns the spread off and leaves a
    // plain single hit.
    for (int count : {2, 0}) {
        SCOPED_TRACE(count);
        upgrades.FireMage_BurnCount = count;
        hero.health = 10.0f;
        auto& struck = Enemy({4.0f, 0.0f, 0.0f});
        auto& at1 = Enemy({4.0f, 0.0f, 1.0f});
        auto& at2 = Enemy({4.0f, 0.0f, -2.0f});
        // Stands 4 from the struck enemy and behind it on the flight line. With a count of 2 the
        // closer neighbours, at 1 and 2, use up the spread; with 0 it stays unhurt because the
        // ball ends at its first hit.
        auto& at4 = Enemy({8.0f, 0.0f, 0.0f});
        auto& ball = Take<rw::FireballController>(ObjectType::Fire, {0.0f, kShotHeight, 0.0f});
        ball.player = &hero;
        ball.Initialize(ObjectType::Fire, false, 10.0f, false, false);
        ball.Movement({1.0f, 0.0f, 0.0f});
        Run(0.4f);
        EXPECT_FLOAT_EQ(Lost(struck), 10.0f);
        EXPECT_FLOAT_EQ(Lost(at1), count ? 10.0f : 0.0f);
        EXPECT_FLOAT_EQ(Lost(at2), count ? 10.0f : 0.0f);
        EXPECT_FLOAT_EQ(Lost(at4), 0.0f);
        // Without spread, 50 percent of the 10 damage heals 5, from 10 to 15. With spread the hero
        // stays at 10, although three enemies are hurt.
        EXPECT_FLOAT_EQ(hero.health, count ? 10.0f : 15.0f) << "only an unspread hit steals life";
        EXPECT_TRUE(InPool(ObjectType::Fire, ball));
        // Removes all four, so the second round's ball meets only its own enemies at these places.
        for (auto* e : {&struck, &at1, &at2, &at4})
            e->Die();
    }
}

} // namespace
