// The numbers of the area and melee heroes worked out by hand, and the faults they must not have:
// the spear's reach and single hits, the tank's splash, slams and golden guard, the TNT's flight,
// fuse and mini bombs, the smoke's landing point and radius and the havoc trail; bombs that come
// home on a chapter change, a withdrawn bomb never thrown, a trail that does not outlive its hero.
#include "HeroKindsScene.h"

#include "battlefield/projectiles/BombController.h"
#include "battlefield/projectiles/HavocProjectileContoller.h"
#include "characters/heroes/BomberController.h"
#include "characters/heroes/HavocController.h"
#include "characters/heroes/HeroStrike.h"
#include "characters/heroes/SpearGuyController.h"
#include "characters/heroes/TankController.h"
#include "core/events/EventManager.h"
#include "engine/base/Log.h"
#include "engine/tweens/Tweens.h"

#include <glm/geometric.hpp>

using namespace chartest;
using rw::ObjectType;

namespace {

// Checks the area and melee heroes' numbers and clean-up against values worked out by hand. Spawn
// gives a stopped hero, Foes gives motionless enemies at exact spots, and a test then calls a
// single attack or skill and runs the scene for a set time. Damage is read as health lost through
// Lost. Much of the proof lies in the timing: a check just before and one just after an effect is
// due pin its moment, so changing a Run length can empty a test of meaning. Heroes read their
// upgrade counts as they are set up, so those are set before Spawn.
struct AreaHeroRules : HeroScene {
    // Foes that stand where they are put, once their arrival is over.
    std::vector<rw::EnemyController*> Foes(const std::vector<glm::vec3>& at) {
        std::vector<rw::EnemyController*> foes;
        for (glm::vec3 p : at) {
            rw::EnemyController& foe = Foe(p);
            foe.firstSpeed = 0.0f;
            foe.SetSpeed(0.0f); // its agent too, which took its speed at the set-up
            foes.push_back(&foe);
        }
        // This second also passes for everything else in the scene: a bomb thrown before the call
        // flies on meanwhile.
        Run(1.0f);
        // Put back on the exact spot, since the arrival may have moved them and the radius checks
        // leave only small margins.
        for (size_t i = 0; i < at.size(); ++i)
            foes[i]->Owner().SetPosition(at[i]);
        return foes;
    }
    // A hero that stands still and does only what the test calls: it picks no target and
    // charges no ultimate of its own.
    template <class Hero> Hero& Spawn(ObjectType kind, glm::vec3 at = glm::vec3(0.0f)) {
        auto& hero = SpawnHero<Hero>(kind, at);
        hero.GameStop();
        return hero;
    }
};

// Right only for enemies that started at kSceneEnemyHealth and were not healed; repeated hits add
// up.
float Lost(const rw::EnemyController* e) {
    return kSceneEnemyHealth - e->health;
}

// --- the shared roll

TEST_F(AreaHeroRules, ACriticalRollTurnsSevenIntoTenAndBerserkerDoublesFirst) {
    auto& hero = Spawn<rw::TankController>(ObjectType::Tank);
    items->CappedCritChance = 100.0f;
    // The last argument is the roll itself, from 0 to 99, so a chance of 100 always beats it. The
    // 10.5 is cut to a whole 10.
    EXPECT_EQ(rw::HeroStrike::Roll(hero, 7.0f, true, 99).damage, 10.0f); // 7 x 1.5 = 10.5
    items->CappedCritChance = 99.0f;
    EXPECT_FALSE(rw::HeroStrike::Roll(hero, 7.0f, true, 99).critical); // only above the roll
    items->CappedCritChance = 100.0f;
    items->berserkerActive = true;
    // Berserker needs a wounded hero as well as the item, hence half health here.
    hero.health = hero.maxHeath / 2.0f;
    // A critical cut to 10 before the doubling would end at 20, so 21 shows that the fraction is
    // not lost on the way.
    EXPECT_EQ(rw::HeroStrike::Roll(hero, 7.0f, true, 0).damage, 21.0f);  // 14, then x 1.5
    EXPECT_EQ(rw::HeroStrike::Roll(hero, 7.0f, false, 0).damage, 10.0f); // no berserker for this hit
}

// --- spear guy

TEST_F(AreaHeroRules, TheSpearSweepsLevelPlusThreePointsAndHitsEachEnemyOnce) {
    upgrades->SpearGuy_SpearLevel = 2;
    auto& hero = Spawn<rw::SpearGuyController>(ObjectType::SpearGuyBig);
    // Level 2 plus 3 gives five points, one fewer than the six enemies set out below.
    EXPECT_EQ(hero.SweptPoints(), 5);
    const auto& skin = hero.playerVariables->CharacterSkins[hero.skinValue];
    EXPECT_FLOAT_EQ(skin.Spear->LocalScale().z, 2.0f); // 1 + 0.5 x 2
    std::vector<glm::vec3> line;
    // One enemy under each of the first six attack points, with the height flattened to the
    // ground. The sixth shows where the sweep stops.
    for (int i = 0; i < 6; ++i)
        line.push_back(hero.Variables->AttackPositions[i]->Position() * glm::vec3(1, 0, 1));
    auto foes = Foes(line);
    hero.ultiPower = 40;
    // The sweep goes on for as long as this flag is set. The hero is stopped and would not set it,
    // so the test does.
    hero.isUltiActive = true;
    hero.SkillEffect();
    Run(0.5f);                                                                         // thirty sweeps
    EXPECT_FLOAT_EQ(hero.playerVariables->UltiParticle->Owner().LocalScale().x, 1.7f); // 0.9 + 0.4 x 2
    hero.isUltiActive = false;
    // The routine needs a little time to notice the cleared flag and finish; the last check relies
    // on it.
    Run(0.1f);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(Lost(foes[i]), 40.0f) << "point " << i;
    EXPECT_EQ(Lost(foes[5]), 0.0f) << "beyond the fifth point";
    EXPECT_FALSE(hero.IsRoutineRunning("TimerRoutine"));
}

TEST_F(AreaHeroRules, AnUpgradeBeyondTheTemplatesPointsSweepsTheWholeLineAndNoFurther) {
    upgrades->SpearGuy_SpearLevel = 10;
    auto& hero = Spawn<rw::SpearGuyController>(ObjectType::SpearGuy);
    // Level 10 would ask for 13 points; the count is held to the number of points the template
    // has.
    EXPECT_EQ(hero.SweptPoints(), static_cast<int>(hero.Variables->AttackPositions.size()));
    hero.isUltiActive = true;
    hero.SkillEffect();
    // Lets the sweep really walk the line, so an index beyond the last point would show up here.
    Run(0.1f);
    hero.isUltiActive = false;
}

// --- tank

TEST_F(AreaHeroRules, ATankHitSplashesAFifthAndTheMergedTanksSlamsLandAheadOneAfterAnother) {
    upgrades->Tank_UltiCount = 3;
    auto& hero = Spawn<rw::TankController>(ObjectType::TankBig);
    const glm::vec3 point = hero.Variables->AttackPositions[0]->Position();
    // The first enemy stands almost on the attack point and takes the hit, the second one unit
    // beside it takes the splash. The other two wait where the second and third slams land.
    auto foes = Foes({{point.x, 0, point.z - 0.05f}, {point.x + 1.0f, 0, point.z}, {0, 0, 8.0f}, {0, 0, 12.0f}});
    hero.damage = 50.0f;
    hero.ApplyAttackEvent();
    // Read before any time passes, so these losses come from the hit alone and not from a slam.
    EXPECT_EQ(Lost(foes[0]), 50.0f);
    EXPECT_EQ(Lost(foes[1]), 10.0f); // 50 / 5
    EXPECT_EQ(Lost(foes[2]), 0.0f);
    Run(0.55f);
    EXPECT_EQ(Lost(foes[2]), 0.0f) << "the second slam comes after 0.6 s";
    // Now 0.65 s after the hit. Slams follow 0.3 s and 4 units apart: the second at 0.6 s and 8
    // units, the third at 0.9 s and 12 units.
    Run(0.1f);
    EXPECT_EQ(Lost(foes[2]), 50.0f) << "8 units ahead";
    EXPECT_EQ(Lost(foes[3]), 0.0f);
    Run(0.3f);
    EXPECT_EQ(Lost(foes[3]), 50.0f) << "12 units ahead after 0.9 s";
    Run(1.2f);
    // The queue holds the rings that are back in the pool, so a full queue means that none is
    // still out.
    EXPECT_EQ(pool->PoolDictionary.at(ObjectType::DustParticle).size(), 8u) << "every dust ring home";
}

TEST_F(AreaHeroRules, AGoldenTankTakesNoDamageUntilItsUltimateEnds) {
    auto& hero = Spawn<rw::TankController>(ObjectType::Tank);
    hero.SkillCanStart(); // at once, running or not
    ASSERT_TRUE(hero.isUltiActive);
    Run(0.5f);
    EXPECT_EQ(hero.playerVariables->MeshRenderer->material, hero._goldMaterial);
    hero.ReceiveDamage(50.0f, rw::AttackType::Default, 0.0f, 0, false);
    // Compared with full health exactly: gold armour takes the whole hit, not a part of it.
    EXPECT_EQ(hero.health, hero.maxHeath);
    EXPECT_FLOAT_EQ(hero.Owner().LocalScale().x, rw::TankController::kSmallUltiScale);
    // The half second above has already passed, so this runs 0.5 s beyond the end of the ultimate.
    Run(static_cast<float>(hero.playerVariables->PlayerSettings.buffTime));
    EXPECT_FALSE(hero.isUltiActive);
    EXPECT_EQ(hero.playerVariables->MeshRenderer->material, hero.firstMaterial);
    EXPECT_FLOAT_EQ(hero.Owner().LocalScale().x, rw::TankController::kSmallScale);
    hero.ReceiveDamage(50.0f, rw::AttackType::Default, 0.0f, 0, false);
    // The same hit now costs its full 50, so the protection ended together with the gold and the
    // size.
    EXPECT_EQ(hero.health, hero.maxHeath - 50.0f);
}

TEST_F(AreaHeroRules, SlamsOfAFallenTankStillHurtButHealNobody) {
    upgrades->Tank_UltiCount = 2;
    items->CappedLifeStealRate = 50.0f;
    auto& hero = Spawn<rw::TankController>(ObjectType::TankBig);
    // With an upgrade of 2 the slams land 4 and 8 units ahead, one enemy at each.
    auto foes = Foes({{0, 0, 4.0f}, {0, 0, 8.0f}});
    hero.damage = 40.0f;
    hero.ApplyAttackEvent();
    // The tank falls straight after the hit, with both slams still to come.
    hero.Die();
    Run(0.1f);
    // The same tank comes back from the pool before the slams land.
    auto& again = Spawn<rw::TankController>(ObjectType::TankBig);
    // The test needs the very same pooled object: with another tank, an unchanged health would
    // prove nothing.
    ASSERT_EQ(&again, &hero);
    // Put at a known value, so that any healing by the old slams would show.
    again.health = 100.0f;
    items->CappedLifeStealRate = 50.0f; // the fall recomputed the run's values
    Run(1.0f);
    EXPECT_EQ(Lost(foes[0]), 40.0f);
    EXPECT_EQ(Lost(foes[1]), 40.0f);
    EXPECT_EQ(again.health, 100.0f) << "a slam of the earlier life healed the new one";
    // Its own slams heal it: 40 x 50 / 100 each.
    foes[0]->Owner().SetPosition({0, 0, 4.0f}); // back from the knock
    foes[1]->Owner().SetPosition({0, 0, 8.0f});
    again.damage = 40.0f;
    again.ApplyAttackEvent();
    Run(1.0f);
    // Healing from the new life's own slams shows that the rule shuts out the earlier life and not
    // slams in general.
    EXPECT_GT(again.health, 100.0f);
}

// --- bomber

struct ThrowCase {
    float distance;
    // Expected flight time, half the square root of the distance: 4 units take 1 s, 9 units take
    // 1.5 s.
    float seconds;
};

struct TntFlight : AreaHeroRules, ::testing::WithParamInterface<ThrowCase> {};

TEST_P(TntFlight, TheTntFliesHalfTheRootOfTheDistanceInSeconds) {
    const ThrowCase c = GetParam();
    auto& hero = Spawn<rw::BomberController>(ObjectType::Bomber);
    Foes({{0, 0, c.distance}});
    hero.UseSkill();
    // The checks lie 0.05 s before and 0.05 s after the expected landing, so a flight time wrong
    // by more than that fails one of them.
    Run(c.seconds - 0.05f);
    EXPECT_FALSE(hero.IsRoutineRunning("BombInitialize"));
    Run(0.1f);
    // The fuse routine starts on landing, which makes it the sign that the flight is over.
    EXPECT_TRUE(hero.IsRoutineRunning("BombInitialize")) << "landed";
    EXPECT_LT(glm::distance(hero.bombParent->Position(), glm::vec3(0, 0, c.distance)), 0.01f);
}

INSTANTIATE_TEST_SUITE_P(Distances, TntFlight, ::testing::Values(ThrowCase{4.0f, 1.0f}, ThrowCase{9.0f, 1.5f}));

TEST_F(AreaHeroRules, TheTntFuseWaitsOutAPauseWithItsMarkerPausedThenBlowsUpItsRadius) {
    auto& hero = Spawn<rw::BomberController>(ObjectType::Bomber);
    hero.playerVariables->PlayerSettings.buffCircleValue = 2.0f;
    // The nearest enemy is the target, so the blast is centred 4 units ahead and the others stand
    // 1.9 and 2.2 from it, either side of the radius of 2.
    auto foes = Foes({{0, 0, 4.0f}, {1.9f, 0, 4.0f}, {2.2f, 0, 4.0f}});
    hero.ultiPower = 60;
    hero.UseSkill();
    Run(1.05f); // landed
    game->isGameStart = false;
    // Twice as long as the fuse: a fuse that ran on through the pause would have gone off by now.
    Run(3.0f);
    EXPECT_TRUE(hero.tntIndicator->IsPaused());
    EXPECT_EQ(Lost(foes[0]), 0.0f);
    game->isGameStart = true;
    // The fuse had burnt 0.05 s before the pause. This brings it to 1.45 s and the next step to
    // 1.6 s, so it must go off in between, at 1.5 s.
    Run(1.4f);
    EXPECT_EQ(Lost(foes[0]), 0.0f);
    Run(0.15f);
    EXPECT_EQ(Lost(foes[0]), 60.0f);
    EXPECT_EQ(Lost(foes[1]), 60.0f);
    EXPECT_EQ(Lost(foes[2]), 0.0f) << "outside the blast";
    // Time for the blast to finish, after which the TNT must be hidden and back under its hero.
    Run(1.5f);
    EXPECT_FALSE(hero.bombParent->ActiveSelf());
    EXPECT_EQ(hero.bombParent->Parent(), &hero.Owner());
}

struct MiniCase {
    ObjectType kind;
    int upgrade;
    int minis;
    float damage; // to each enemy on the ring
};

struct MiniBombs : AreaHeroRules, ::testing::WithParamInterface<MiniCase> {};

TEST_P(MiniBombs, TheMergedBomberRingsTheBlastWithMiniBombsForHalfItsUltimateValue) {
    const MiniCase c = GetParam();
    upgrades->Bomber_UltiCount = c.upgrade;
    auto& hero = Spawn<rw::BomberController>(c.kind);
    EXPECT_EQ(hero.MiniBombCount(), c.minis);
    // Half of 7 is 3.5, and the minis deal the whole part, 3. An odd value shows the cut.
    hero.playerVariables->PlayerSettings.buffValue = 7;
    // A blast of 1 unit cannot reach the ring 4 units out, so what the ring loses comes from the
    // minis.
    hero.playerVariables->PlayerSettings.buffCircleValue = 1.0f;
    const glm::vec3 blast{0, 0, 5.0f};
    auto target = Foes({blast});
    hero.UseSkill(); // thrown at the nearest enemy, before the ring's stand there
    // 0, 90, 180 and 270 degrees round the blast, 4 units out.
    auto ring = Foes({blast + glm::vec3(4, 0, 0), blast + glm::vec3(0, 0, 4), blast + glm::vec3(-4, 0, 0),
                      blast + glm::vec3(0, 0, -4)});
    // Five units take about 1.12 s to fly, and placing the ring already used 1 s of that. The 0.2
    // s covers the rest, then come the fuse and the minis' flight and blast.
    Run(0.2f + rw::BomberController::kFuseSeconds + 0.5f + 1.1f);
    EXPECT_EQ(Lost(target[0]), static_cast<float>(hero.ultiPower)) << "the TNT itself";
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(Lost(ring[i]), c.damage) << "ring point " << i;
    Run(1.5f);
    // Checked for the small bomber and the unupgraded one too: minis that were never thrown must
    // be at rest just the same.
    for (auto& mini : hero.SecondLevelUlti) {
        EXPECT_FALSE(mini.parent->ActiveSelf());
        EXPECT_EQ(mini.parent->Parent(), &hero.Owner());
    }
}

// An upgrade of 10 is held to the four mini bombs the template carries.
INSTANTIATE_TEST_SUITE_P(Forms, MiniBombs,
                         ::testing::Values(MiniCase{ObjectType::BomberBig, 4, 4, 3.0f}, // 7 / 2
                                           MiniCase{ObjectType::Bomber, 4, 0, 0.0f},    // the small one never
                                           MiniCase{ObjectType::BomberBig, 0, 0, 0.0f},
                                           MiniCase{ObjectType::BomberBig, 10, 4, 3.0f})); // the template's four

struct BombsHome : AreaHeroRules, ::testing::WithParamInterface<bool> {};

TEST_P(BombsHome, AChapterChangeOrAnEndedHeroBringsEveryBombHomeMidFlight) {
    const bool chapterUp = GetParam();
    upgrades->Bomber_UltiCount = 4;
    auto& hero = Spawn<rw::BomberController>(ObjectType::BomberBig);
    hero.playerVariables->PlayerSettings.buffCircleValue = 1.0f;
    Foes({{0, 0, 4.0f}});
    hero.UseSkill();
    // Four units take 1 s, then the fuse burns down, and 0.2 s later the minis are in the air.
    Run(1.0f + rw::BomberController::kFuseSeconds + 0.2f); // the TNT has gone off, the minis fly
    ASSERT_TRUE(hero.SecondLevelUlti[0].parent->ActiveSelf());
    if (chapterUp)
        rw::EventManager::InvokeEvent(rw::EventTypes::ChapterUp);
    else
        hero.Owner().SetActive(false);
    // The TNT and the minis are collected in one list, as the same rules hold for all of them.
    std::vector<engine::SceneObject*> bombs{hero.bombParent.Get()};
    for (auto& mini : hero.SecondLevelUlti)
        bombs.push_back(mini.parent.Get());
    for (engine::SceneObject* bomb : bombs) {
        EXPECT_FALSE(bomb->ActiveSelf());
        EXPECT_EQ(bomb->Parent(), &hero.Owner());
        EXPECT_EQ(bomb->LocalPosition(), rw::BomberController::kRestPosition);
        // A flight left running would carry the bomb off again from its resting place.
        EXPECT_FALSE(engine::Tweens::IsTweening(*bomb)) << "a flight left running";
    }
    // Another second catches a delayed step that would detach a bomb after it came home.
    Run(1.0f);
    for (engine::SceneObject* bomb : bombs)
        EXPECT_EQ(bomb->Parent(), &hero.Owner());
}

INSTANTIATE_TEST_SUITE_P(Ways, BombsHome, ::testing::Bool());

TEST_F(AreaHeroRules, ABombWithdrawnFromTheHandIsForgottenAndAFreshOneThrown) {
    auto& hero = Spawn<rw::BomberController>(ObjectType::Bomber);
    // Puts a bomb in the hand without throwing it, as in the middle of an attack.
    hero.CreateProjectile();
    rw::BaseProjectileController* withdrawn = hero.projectileController.Get();
    ASSERT_NE(withdrawn, nullptr);
    rw::EventManager::InvokeEvent(rw::EventTypes::Win); // the chapter is won: the bomb goes home
    ASSERT_FALSE(withdrawn->Owner().ActiveSelf());
    auto foes = Foes({{0, 0, 5.0f}}); // the next chapter's
    hero.targetEnemy = foes[0];
    hero.ThrowProjectileEvent();
    // The hand must be empty after the throw, or the next attack would still hold a bomb that is
    // already flying.
    EXPECT_EQ(hero.projectileController.Get(), nullptr);
    auto flying = world->FindObjectsOfType<rw::BombController>();
    // Exactly one bomb is out, which rules out that both the withdrawn and the fresh one were
    // launched.
    ASSERT_EQ(flying.size(), 1u);
    EXPECT_NE(flying[0], withdrawn);
    EXPECT_TRUE(flying[0]->IsLaunched());
    EXPECT_FALSE(withdrawn->Owner().ActiveSelf()) << "the pooled bomb was thrown";
}

// --- havoc

TEST_F(AreaHeroRules, TheSmokeLandsOnANearTargetAndOneUnitShortOfAFarOne) {
    // At 2 units the smoke lands right on the target; at 10 it stops at 9, one unit short.
    EXPECT_EQ(rw::HavocController::LandingPoint({0, 0, 0}, {0, 0, 2}), glm::vec3(0, 0, 2));
    const glm::vec3 far = rw::HavocController::LandingPoint({0, 0, 0}, {0, 0, 10});
    EXPECT_LT(glm::distance(far, glm::vec3(0, 0, 9)), 1e-5f);
    // Height does not pull it short: only the flat direction counts.
    EXPECT_LT(glm::distance(rw::HavocController::LandingPoint({0, 0, 0}, {6, 8, 0}), glm::vec3(5, 8, 0)), 1e-5f);
}

struct SmokeCase {
    int upgrade;
    // The base radius of 3 plus one unit per upgrade step, so 2 steps give 5.
    float radius;
};

struct SmokeRadius : AreaHeroRules, ::testing::WithParamInterface<SmokeCase> {};

TEST_P(SmokeRadius, TheSmokeReachesThreeUnitsPlusItsUpgrade) {
    const SmokeCase c = GetParam();
    upgrades->Havoc_RadiusCount = c.upgrade;
    auto& hero = Spawn<rw::HavocController>(ObjectType::Havoc);
    auto foes = Foes({{0, 0, 2.0f}});
    hero.targetEnemy = foes[0];
    hero.ThrowProjectileEvent();
    auto smokes = world->FindObjectsOfType<rw::HavocProjectileContoller>();
    ASSERT_EQ(smokes.size(), 1u);
    EXPECT_EQ(smokes[0]->radius, c.radius);
    // Long enough for a smoke thrown 2 units to land.
    Run(0.6f);
    EXPECT_EQ(Lost(foes[0]), smokes[0]->damage) << "it went off as it landed";
}

INSTANTIATE_TEST_SUITE_P(Levels, SmokeRadius, ::testing::Values(SmokeCase{0, 3.0f}, SmokeCase{2, 5.0f}));

TEST_F(AreaHeroRules, NoTargetNoSmoke) {
    auto& hero = Spawn<rw::HavocController>(ObjectType::Havoc);
    // Cleared on purpose: the throw event can arrive when there is no target, and must then do
    // nothing.
    hero.targetEnemy = nullptr;
    hero.ThrowProjectileEvent();
    EXPECT_TRUE(world->FindObjectsOfType<rw::HavocProjectileContoller>().empty());
    EXPECT_EQ(hero.projectileController.Get(), nullptr) << "nothing burns in the hand";
}

TEST_F(AreaHeroRules, AStandingHavocKeepsOnePointAndAWalkingOneRecordsOneEveryRadius) {
    auto& hero = Spawn<rw::HavocController>(ObjectType::Havoc);
    hero.speed = 5.0f;                                                // samples every 0.1 / 5 = 0.02 s
    hero.Owner().GetComponent<engine::NavAgent>()->SetEnabled(false); // moved by hand here
    hero.SkillActive();
    ASSERT_TRUE(hero.tracking);
    for (float t = 0.0f; t < 3.0f; t += kFrame) {
        // Stepped one frame at a time, because a second point that came and went between longer
        // runs would be missed.
        world->Step(kFrame);
        ASSERT_LE(hero.trackedPositions.size(), 1u);
    }
    EXPECT_EQ(hero.trackedPositions.size(), 1u) << "the expired point is recorded again";
    // Walking 6 units in 1.2 s: points at 0, 2.5 and 5 units along.
    const glm::vec3 from = hero.Owner().Position();
    // Emptied so that the walk starts with a fresh point at its beginning, giving the three
    // counted below.
    hero.trackedPositions.clear();
    for (float t = 0.0f; t <= 1.2f; t += kFrame) {
        hero.Owner().SetPosition(from + glm::vec3(5.0f * t, 0, 0));
        world->Step(kFrame);
    }
    ASSERT_EQ(hero.trackedPositions.size(), 3u);
    // Neighbouring points lie at least one radius apart, so a walking havoc does not pile its
    // damage on one spot.
    for (size_t i = 1; i < 3; ++i)
        EXPECT_GE(glm::distance(hero.trackedPositions[i], hero.trackedPositions[i - 1]), hero.sphereRadius);
}

TEST_F(AreaHeroRules, TheTrailHurtsAroundEachPointAndHealsUpToFullHealthOnly) {
    items->CappedLifeStealRate = 50.0f;
    auto& hero = Spawn<rw::HavocController>(ObjectType::Havoc);
    hero.Owner().GetComponent<engine::NavAgent>()->SetEnabled(false);
    // One enemy stands 2 units from the trail's point, inside its radius, the other 3 units away,
    // outside it.
    auto foes = Foes({hero.Owner().Position() + glm::vec3(2.0f, 0, 0), hero.Owner().Position() + glm::vec3(0, 0, 3)});
    hero.ultiPower = 20;
    // One point short of full, while half of the 20 damage would heal 10: an uncapped heal would
    // end 9 above the maximum.
    hero.health = hero.maxHeath - 1.0f;
    hero.SkillActive();
    Run(0.05f);
    EXPECT_EQ(Lost(foes[0]), 20.0f) << "one pass";
    EXPECT_EQ(Lost(foes[1]), 0.0f) << "beyond the point's radius";
    EXPECT_EQ(hero.health, hero.maxHeath) << "healed by 10, capped at full";
    // Now 0.55 s in, which leaves room for one more pass and no third, so the loss is exactly 40.
    Run(0.5f);
    EXPECT_EQ(Lost(foes[0]), 40.0f) << "the next pass half a second later";
}

TEST_F(AreaHeroRules, ATrailOfAnEarlierChapterIsGoneAfterTheChapterChange) {
    auto& hero = Spawn<rw::HavocController>(ObjectType::Havoc);
    hero.SkillActive();
    Run(1.0f);
    // Makes sure there is a trail to lose; otherwise the checks after the chapter change would
    // pass for nothing.
    ASSERT_FALSE(hero.trackedPositions.empty());
    rw::EventManager::InvokeEvent(rw::EventTypes::ChapterUp);
    EXPECT_FALSE(hero.tracking);
    EXPECT_TRUE(hero.trackedPositions.empty());
    // The damage routine must stop as well as the points go, or it would carry on into the new
    // chapter.
    EXPECT_FALSE(hero.IsRoutineRunning("ApplyDamage"));
}

} // namespace

namespace {

TEST_F(AreaHeroRules, AScenePassingAwayWithBombsInFlightAndSlamsPendingLeavesNothingBehind) {
    upgrades->Bomber_UltiCount = 4;
    upgrades->Tank_UltiCount = 3;
    auto& bomber = Spawn<rw::BomberController>(ObjectType::BomberBig);
    auto& tank = Spawn<rw::TankController>(ObjectType::TankBig, {3.0f, 0, 0});
    Foes({{0, 0, 4.0f}});
    bomber.UseSkill();
    // Four units take 1 s to fly, so half a second leaves the TNT in mid-air.
    Run(0.5f); // the TNT is in the air, away from its hero
    tank.ApplyAttackEvent();
    world->RegisterScene("Elsewhere", [](engine::Scene&) {});
    // Loaded straight after the attack, while all three slams are still waiting.
    world->LoadSceneNow("Elsewhere");
    Run(1.5f);
    // KillAll reports how many tweens it ended, so 0 means that none was left once the old scene
    // had gone.
    EXPECT_EQ(engine::Tweens::KillAll(), 0) << "a flight or a slam outlived its scene";
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

} // namespace
