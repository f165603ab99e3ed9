// The ranged heroes: the damage each shot carries (ultimate power, berserk, critical), the throw
// without a target, an interrupted swing, the crossbow fan, the Soldier's drone volleys and
// Zeus's nova, also with an ultimate that needs no charge.
#include "HeroKindFixture.h"

#include "battlefield/projectiles/ArrowController.h"
#include "battlefield/projectiles/BulletController.h"
#include "battlefield/projectiles/ElectricController.h"
#include "characters/heroes/ArcherController.h"
#include "characters/heroes/CrossbowController.h"
#include "characters/heroes/SoldierController.h"
#include "characters/heroes/ZeusController.h"

#include <cmath>

using namespace chartest;
using rw::ObjectType;
using Rule = rw::RangedPlayerController::ShotRule;

namespace {

using RangedHeroFixture = HeroKindFixture;

// RollShot gets its roll r as an argument, so nothing here is random and each row has one exact
// answer. The rows show which power a rule starts from, 10 or 40, and whether berserk (x 2) and
// critical (x 1.5) then multiply it.
TEST_F(RangedHeroFixture, EachShotRuleRollsUltimatePowerBerserkAndCriticalAsItsHeroDoes) {
    struct Case {
        Rule rule;
        bool ulti, berserker, lowHealth;
        int r;
        float damage;
        bool critic;
    };
    // damage 10, ultimate power 40, critical chance 30: r 10 is critical, r 50 is not.
    const Case cases[] = {
        {Rule::UltiReplaces, false, false, false, 50, 10.0f, false},
        {Rule::UltiReplaces, false, false, false, 10, 15.0f, true},
        {Rule::UltiReplaces, false, true, true, 10, 30.0f, true}, // 10 x 2, then 1.5
        {Rule::UltiReplaces, false, true, false, 50, 10.0f, false},
        {Rule::UltiReplaces, true, true, true, 10, 40.0f, true}, // ultimate: no rolls, the flag shows
        {Rule::UltiRolls, true, true, true, 10, 120.0f, true},   // Archer, Zeus: 40 x 2 x 1.5
        {Rule::UltiRolls, true, false, false, 50, 40.0f, false},
        {Rule::Plain, true, false, false, 10, 15.0f, true},   // the burst ignores the ultimate
        {Rule::UltiOnly, false, true, true, 10, 40.0f, true}, // drones
    };
    Ready();
    auto& hero = MakeHero<rw::ArcherController>(ObjectType::Archer, ObjectType::Arrow);
    items->CappedCritChance = 30.0f;
    for (const Case& c : cases) {
        // The trace shows the row's index, found by pointer difference. That works only while c is
        // a reference into cases; a copy would give a meaningless number.
        SCOPED_TRACE(static_cast<int>(&c - cases));
        hero.isUltiActive = c.ulti;
        items->berserkerActive = c.berserker;
        // The berserk threshold includes exactly half health: at 50 the third row doubles its
        // damage, at 51 the fourth row stays at 10 although berserk is on.
        hero.health = c.lowHealth ? 50.0f : 51.0f; // half of 100 or just above
        rw::HitRoll roll = hero.RollShot(c.rule, c.r);
        EXPECT_FLOAT_EQ(roll.damage, c.damage);
        EXPECT_EQ(roll.critical, c.critic);
    }
}

TEST_F(RangedHeroFixture, AThrowWithoutATargetKeepsItsShotAndAnInterruptedSwingReturnsTheOldOne) {
    AddShot(ObjectType::Arrow, &rw::ArrowController::arrowSettings).arrowSettings.PiercingCount = 1;
    Ready();
    auto& hero = MakeHero<rw::ArcherController>(ObjectType::Archer, ObjectType::Arrow);
    // No target is set yet, so this throw must leave the arrow with the hero, unlaunched, instead
    // of spending it.
    hero.ThrowProjectileEvent();
    rw::BaseProjectileController* kept = hero.projectileController.Get();
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->IsLaunched());
    hero.CreateProjectile(); // the swing starts over
    // A count of one means the old arrow went back exactly once: zero would be a lost arrow, two
    // would let the pool hand the same arrow out twice.
    EXPECT_EQ(Queued(ObjectType::Arrow, kept->Owner()), 1);
    auto& enemy = Enemy({4.0f, 0.0f, 0.0f});
    hero.targetEnemy = &enemy;
    // The pointer is taken before the throw because a throw at a target clears
    // projectileController, and the arrow is looked up in the pool afterwards.
    rw::BaseProjectileController* thrown = hero.projectileController.Get();
    hero.ThrowProjectileEvent();
    EXPECT_FALSE(hero.projectileController);
    Run(0.4f);
    EXPECT_FLOAT_EQ(Lost(enemy), 10.0f);
    enemy.Die();
    Run(0.1f);
    EXPECT_EQ(Queued(ObjectType::Arrow, thrown->Owner()), 1);
}

TEST_F(RangedHeroFixture, TheCrossbowFanAlwaysSpansSixtyDegrees) {
    struct Case {
        int bolts;
        std::vector<float> degrees;
    };
    // Neighbouring bolts stand 60 / (bolts - 1) degrees apart: 30 for three bolts, 15 for five.
    const Case cases[] = {{3, {-30, 0, 30}}, {5, {-30, -15, 0, 15, 30}}};
    for (const Case& c : cases) {
        auto directions = rw::CrossbowController::FanDirections({0.0f, 0.0f, 1.0f}, c.bolts);
        ASSERT_EQ(directions.size(), c.degrees.size());
        // With forward along +z, atan2(x, z) gives zero straight ahead and positive angles towards
        // +x, so the order of the directions is checked too, from -30 up to 30.
        for (size_t i = 0; i < directions.size(); ++i)
            EXPECT_NEAR(glm::degrees(std::atan2(directions[i].x, directions[i].z)), c.degrees[i], 1e-3f);
    }
}

// A buffTime of 8 gives nine volleys 0.25 s apart, the first at once and the last at about 2.0 s.
// The drones are therefore still out at 2.0 s and gone by 2.6 s.
TEST_F(RangedHeroFixture, SoldierDronesFireBuffTimePlusOneVolleysFromAtMostFourDronesThenVanish) {
    AddShot(ObjectType::Bullet, &rw::BulletController::bulletSettings);
    Ready();
    auto& soldier = MakeHero<rw::SoldierController>(ObjectType::Soldier, ObjectType::Bullet);
    soldier.playerVariables->PlayerSettings.buffTime = 8;
    // One drone more than may fly, so the cap of four shows both in the fifth staying off and in
    // the total damage, 9 x 4 x 40 = 1440.
    for (int i = 0; i < 5; ++i) {
        engine::SceneObject& drone = world->CreateObject("Drone", &soldier.Owner());
        drone.SetActive(false);
        soldier.Drones.push_back({drone, nullptr, nullptr});
    }
    auto& enemy = Enemy({3.0f, 0.0f, 0.0f});
    game->isGameStart = true; // the drones fly while the run goes
    soldier.SkillActive();
    EXPECT_FALSE(soldier.Drones[4].Drone->ActiveSelf());
    Run(2.0f);
    EXPECT_TRUE(soldier.Drones[0].Drone->ActiveSelf());
    Run(0.6f);
    EXPECT_FLOAT_EQ(Lost(enemy), 9.0f * 4.0f * 40.0f) << "9 volleys of 4 drone bullets at ultimate power";
    for (const auto& drone : soldier.Drones)
        EXPECT_FALSE(drone.Drone->ActiveSelf());
    EXPECT_FALSE(soldier.isUltiActive) << "the Soldier kept fighting normally";
}

TEST_F(RangedHeroFixture, APauseHoldsTheSoldiersDronesOutWithoutFiringAndTheyGoOnAfterIt) {
    AddShot(ObjectType::Bullet, &rw::BulletController::bulletSettings);
    Ready();
    auto& soldier = MakeHero<rw::SoldierController>(ObjectType::Soldier, ObjectType::Bullet);
    soldier.playerVariables->PlayerSettings.buffTime = 8;
    engine::SceneObject& drone = world->CreateObject("Drone", &soldier.Owner());
    drone.SetActive(false);
    soldier.Drones.push_back({drone, nullptr, nullptr});
    auto& enemy = Enemy({3.0f, 0.0f, 0.0f});
    game->isGameStart = true;
    soldier.SkillActive();
    // The volleys fall at 0, 0.25, 0.5, 0.75 and 1.0 s. Stopping at 1.1 s keeps clear of the sixth
    // at 1.25 s, so the count does not hang on a single frame.
    Run(1.1f); // five volleys, 0.25 s apart
    game->isGameStart = false;
    Run(0.5f); // the last bullets land
    const float lostAtPause = Lost(enemy);
    EXPECT_FLOAT_EQ(lostAtPause, 5.0f * 40.0f);
    // Far longer than the second or so of volleys still to come, so a timer that ran on through
    // the pause would show as extra damage or a vanished drone.
    Run(5.0f);
    EXPECT_TRUE(drone.ActiveSelf()) << "the pause held the drones out";
    EXPECT_FLOAT_EQ(Lost(enemy), lostAtPause) << "and they fired nothing";
    EXPECT_FALSE(soldier.IsRoutineRunning("UltiCheck")) << "the charge waits for the drones";
    game->isGameStart = true;
    // Too short for four volleys at this spacing, so the drone must still be out; the 1.4 s that
    // follow leave ample time for the rest.
    Run(0.6f);
    EXPECT_TRUE(drone.ActiveSelf()) << "four volleys, 0.25 s apart, to go";
    Run(1.4f);
    EXPECT_FLOAT_EQ(Lost(enemy), 9.0f * 40.0f) << "all nine volleys";
    EXPECT_FALSE(drone.ActiveSelf());
}

TEST_F(RangedHeroFixture, ZeusNovaHitsEveryEnemyWithinItsRadiusOnceAndRecharges) {
    Ready();
    auto& zeus = MakeHero<rw::ZeusController>(ObjectType::Zeus, ObjectType::Electric);
    zeus.playerVariables->PlayerSettings.buffCircleValue = 4.0f;
    // The charge is long, so the routine started after the nova is certain to be still running
    // when it is checked.
    zeus.ultiTimer = 10.0f;
    auto& inside = Enemy({2.0f, 0.0f, 0.0f});
    // Exactly on the radius of 4, which counts as inside; the enemy at 4.5 is out of reach.
    auto& edge = Enemy({0.0f, 0.0f, 4.0f});
    auto& outside = Enemy({4.5f, 0.0f, 0.0f});
    // No frame is stepped after this call: the damage, the end of the ultimate and the new charge
    // must all have happened by the time it returns.
    zeus.SkillCanStart();
    EXPECT_FLOAT_EQ(Lost(inside), 40.0f);
    EXPECT_FLOAT_EQ(Lost(edge), 40.0f);
    EXPECT_FLOAT_EQ(Lost(outside), 0.0f);
    EXPECT_FALSE(zeus.isUltiActive);
    EXPECT_TRUE(zeus.IsRoutineRunning("UltiCheck"));
}

// A nova starts the next charge itself, so with a charge of zero the two would call each other
// endlessly if no frame passed between them.
TEST_F(RangedHeroFixture, AnUltimateWithoutChargeFiresOncePerFrameInsteadOfWithoutEnd) {
    Ready();
    auto& zeus = MakeHero<rw::ZeusController>(ObjectType::Zeus, ObjectType::Electric);
    zeus.playerVariables->PlayerSettings.buffCircleValue = 4.0f;
    zeus.ultiTimer = 0.0f;
    auto& enemy = Enemy({2.0f, 0.0f, 0.0f});
    zeus.SkillCoolDown();
    EXPECT_FLOAT_EQ(Lost(enemy), 0.0f) << "the first start waits a frame";
    // Single steps instead of a run time make the frame count exact: two frames, two novas, 80
    // damage.
    world->Step(kFrame);
    world->Step(kFrame);
    EXPECT_FLOAT_EQ(Lost(enemy), 2.0f * 40.0f);
}

} // namespace
