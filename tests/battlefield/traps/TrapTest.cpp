// The five traps: each hurts the heroes it reaches, grows with the chapter, keeps to its pause
// rules and is gone after a won chapter, with nothing of it left running.
#include "../BattlefieldFixture.h"

#include "battlefield/projectiles/BombController.h"
#include "battlefield/traps/IceRainController.h"
#include "battlefield/traps/SandStormController.h"
#include "battlefield/traps/ShipTrapController.h"
#include "battlefield/traps/TentacleController.h"
#include "battlefield/traps/TrapRules.h"
#include "battlefield/traps/TurretController.h"
#include "battlefield/waves/WaveManager.h"
#include "engine/navigation/NavGeometry.h"
#include "engine/navigation/NavigationSystem.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tweens/Tweens.h"

#include <cmath>

using namespace bftest;

namespace {

// Each test puts one trap and a few heroes of 1000 health on an empty battlefield, lets simulated
// time pass with Run and reads the result as lost health, trap state or the count of traps left.
// The chapter is the shared waves->WaveCount, which tests set before they ask a trap for its
// damage, size or count. Settings go in after the trap is created and before its Initialize. The
// ship, tentacle and turret fixtures build on TrapFixture, so their SetUp has to call its SetUp
// first.
constexpr float kFullHealth = 1000.0f;

struct TrapFixture : BattlefieldFixture {
    rw::WaveManager* waves = nullptr;

    void SetUp() override {
        BattlefieldFixture::SetUp();
        waves = &world->CreateObject("Waves").AddComponent<rw::WaveManager>();
        game->WaveManager = waves;
    }
    // A living hero with its data holder, as the hero base needs to take hits.
    rw::PlayerController& Hurtable(glm::vec3 position) {
        engine::SceneObject& object = world->CreateObject("Hero");
        object.SetPosition(position);
        auto& variables = object.AddComponent<rw::PlayerVariables>();
        // Health is a whole number here, so kFullHealth must stay a whole number that fits an int,
        // or the cast would lose part of it.
        variables.PlayerSettings.Health = static_cast<int>(kFullHealth);
        auto& hero = object.AddComponent<rw::PlayerController>();
        hero.playerVariables = variables;
        hero.Initialize(0);
        // Set after Initialize, so that Lost measures from exactly 1000 whatever Initialize put
        // there. Raising only one of the two would leave health and its maximum apart.
        hero.health = hero.maxHeath = kFullHealth;
        // The line test expects heroes back in the order they were added here.
        squad->Players.emplace_back(hero);
        return hero;
    }
    static float Lost(const rw::PlayerController& hero) { return kFullHealth - hero.health; }
    void Raise(rw::EventTypes type) { rw::EventManager::InvokeEvent(type); }
    // The flag changes before the event goes out, so a listener that reads isGameStart while
    // handling Pause already sees the run stopped. ResumeRun keeps the same order.
    void PauseRun() {
        game->isGameStart = false;
        Raise(rw::EventTypes::Pause);
    }
    void ResumeRun() {
        game->isGameStart = true;
        Raise(rw::EventTypes::Resume);
    }
    // Raises Win and lets the frame end, when destruction happens.
    void Win() {
        Raise(rw::EventTypes::Win);
        world->Step(kFrame);
    }
    // Counts what the world's search finds. Pooled bombs that are switched off do not count, which
    // the ship tests rely on: eight wait in the pool while this gives 0.
    template <class T> size_t Alive() const { return world->FindObjectsOfType<T>().size(); }
    // The trap comes back without Initialize having been called, so the test can still fill in its
    // settings. The world owns it, and the reference must not be used once a win or Destroy has
    // removed it.
    template <class T> T& Trap() { return world->CreateObject("Trap").template AddComponent<T>(); }
};

} // namespace

// A coordinate nearer to zero than the band moves out to the band on its own side, and zero goes
// to the positive side. Beyond 40 it is cut to 40. With band 6, 2.5 becomes 6 and -47 becomes -40;
// with band 7, 12 stays 12. Height is left alone.
TEST(TrapRulesTest, CoordinatesKeepOutOfTheAxisBandAndInsideTheField) {
    struct Case {
        float in, band, out;
    } cases[] = {{2.5f, 6, 6}, {-0.1f, 6, -6}, {0, 6, 6}, {55, 6, 40}, {-47, 6, -40},
                 {3, 7, 7},    {-6.9f, 7, -7}, {0, 7, 7}, {52, 7, 40}, {12, 7, 12}};
    for (const Case& c : cases) {
        glm::vec3 clamped = rw::TrapRules::ClampToRange({c.in, 3.0f, c.in}, c.band);
        EXPECT_FLOAT_EQ(clamped.x, c.out) << c.in;
        EXPECT_FLOAT_EQ(clamped.z, c.out) << c.in;
        EXPECT_FLOAT_EQ(clamped.y, 3.0f);
    }
    // The two traps use different bands, 6 for the tentacle and 7 for the turret.
    EXPECT_FLOAT_EQ(rw::TentacleController::ClampToRange({2.5f, 0, -47}).x, 6.0f);
    EXPECT_FLOAT_EQ(rw::TurretController::ClampToRange({0, 0, -6.9f}).z, -7.0f);
}

// Steps is a whole division, 7 / 3 = 2, and a level of zero or less yields 0 steps. CountFor never
// falls below one here: chapter 2 at level 3 has 0 steps and still gives 1.
TEST(TrapRulesTest, ChapterStepsNeverDivideByZero) {
    EXPECT_EQ(rw::TrapRules::Steps(7, 0), 0);
    EXPECT_EQ(rw::TrapRules::Steps(7, -2), 0);
    EXPECT_EQ(rw::TrapRules::Steps(7, 3), 2);
    EXPECT_EQ(rw::TentacleController::CountFor(2, 3), 1);
    EXPECT_EQ(rw::TentacleController::CountFor(7, 3), 2);
    EXPECT_EQ(rw::TentacleController::CountFor(7, 0), 1);
}

TEST_F(TrapFixture, TheLashAndTheBeamsHitOnlyTheHeroesBesideTheirLine) {
    // The last argument is the full width: 2.5 reaches 1.25 to each side. This hero stands exactly
    // on the limit and is hit, the next one at 1.3 is not.
    rw::PlayerController& beside = Hurtable({3, 0, 1.25f});
    rw::PlayerController& farther = Hurtable({3, 0, 1.3f});
    rw::PlayerController& behind = Hurtable({-1.2f, 0, 0});
    auto lash = rw::TentacleController::GetEnemiesInLine({0, 0, 0}, {1, 0, 0}, 7.0f, 2.5f);
    ASSERT_EQ(lash.size(), 2u);
    EXPECT_EQ(lash[0], &beside);
    EXPECT_EQ(lash[1], &behind); // measured to the tentacle's own ground point
    // A width of 1.5 reaches only 0.75 to each side, so the heroes at 1.25, 1.3 and 1.2 from the
    // line or its start are all missed.
    auto beam = rw::TurretController::GetEnemiesInLine({0, 0, 0}, {1, 0, 0}, 100.0f, 1.5f);
    EXPECT_TRUE(beam.empty());
    farther.Owner().SetPosition({50, 0, 0.75f});
    beam = rw::TurretController::GetEnemiesInLine({0, 0, 0}, {1, 0, 0}, 100.0f, 1.5f);
    ASSERT_EQ(beam.size(), 1u);
    EXPECT_EQ(beam[0], &farther);
}

TEST_F(TrapFixture, IceRainGrowsAndHurtsByChapterWhileTheRunGoes) {
    // Size grows by one for each three chapters and damage by one per chapter: chapter 5 gives 6 +
    // 5 / 3 = 7 and 10 + 5 = 15.
    struct Case {
        int chapter;
        float size, damage;
    } cases[] = {{0, 6, 10}, {2, 6, 12}, {3, 7, 13}, {5, 7, 15}};
    for (const Case& c : cases) {
        waves->WaveCount = c.chapter;
        auto& rain = Trap<rw::IceRainController>();
        rain.settings = {.constantSpeed = 0, .radius = 6, .damage = 10, .anotherRadiusCopyLevel = 3};
        rain.Initialize();
        EXPECT_FLOAT_EQ(rain.newradius, c.size) << c.chapter;
        EXPECT_FLOAT_EQ(rain.DamagePerPass(), c.damage) << c.chapter;
        EXPECT_TRUE(rw::IceRainController::IsInRange(rain.Owner().Position()));
        // Each rain is gone before the next row makes its own, so no two are ever active together.
        world->Destroy(rain.Owner());
        world->Step(kFrame);
    }
    // Both axes must clear the band: z = 20 is fine, but x = 6.9 is short of 7. The limits 7 and
    // 40 themselves count as inside.
    EXPECT_FALSE(rw::IceRainController::IsInRange({6.9f, 0, 20}));
    EXPECT_TRUE(rw::IceRainController::IsInRange({7, 0, 40}));
}

TEST_F(TrapFixture, IceRainFollowsAndHurtsOnlyWhileRunningAndLeavesOnTheWin) {
    auto& rain = Trap<rw::IceRainController>();
    rain.settings = {.constantSpeed = 2, .radius = 6, .damage = 10, .anotherRadiusCopyLevel = 3};
    rain.Initialize();
    glm::vec3 start = rain.Owner().Position();
    rw::PlayerController& under = Hurtable(start);
    // The size of 6 is measured across, so the rain reaches 3 from its centre and 3.1 lies just
    // outside.
    rw::PlayerController& away = Hurtable(start + glm::vec3(3.1f, 0, 0));
    Run(0.25f);
    EXPECT_FLOAT_EQ(Lost(under), 10.0f); // one pass in 0.2 s
    EXPECT_FLOAT_EQ(Lost(away), 0.0f);
    PauseRun();
    float before = Lost(under);
    glm::vec3 pausedAt = rain.Owner().Position();
    // Three seconds would hold fifteen passes of 0.2 s, so a rain that kept hurting would show
    // clearly.
    Run(3.0f);
    EXPECT_FLOAT_EQ(Lost(under), before);
    EXPECT_LT(glm::distance(rain.Owner().Position(), pausedAt), 2.0f * 1.0f + 0.01f); // one step may finish
    ResumeRun();
    Run(1.0f);
    EXPECT_GT(Lost(under), before);
    Win();
    EXPECT_EQ(Alive<rw::IceRainController>(), 0u);
}

TEST_F(TrapFixture, SandstormStartsOnTheSquaresEdge) {
    auto& storm = Trap<rw::SandStormController>();
    for (int i = 0; i < 200; ++i) {
        glm::vec3 p = storm.GetRandomEdgePosition();
        // On the outline of a square the larger of the two distances from the centre equals half
        // the side, here 55, while the other may be anything up to it. Many draws are needed
        // because the position is random.
        EXPECT_NEAR(std::max(std::abs(p.x), std::abs(p.z)), 55.0f, 1e-3f);
        EXPECT_FLOAT_EQ(p.y, 0.0f);
    }
}

TEST_F(TrapFixture, SandstormDamageGrowsInStepsOfItsLevel) {
    auto& storm = Trap<rw::SandStormController>();
    storm.SandStromSettings.damage = 10;
    storm.SandStromSettings.anotherDamageLevel = 5;
    // The chapter is added to the damage, and reaching level 5 adds 5 more: chapter 4 gives 10 + 4
    // = 14, chapter 5 gives 10 + 5 + 5 = 20.
    struct Case {
        int chapter;
        float damage;
    } cases[] = {{0, 10}, {4, 14}, {5, 20}, {7, 22}};
    for (const Case& c : cases) {
        waves->WaveCount = c.chapter;
        EXPECT_FLOAT_EQ(storm.DamagePerHit(), c.damage) << c.chapter;
    }
    // The chapter is still 7 from the last row. With level 0 the step bonus drops out without a
    // division, leaving 10 + 7 = 17.
    storm.SandStromSettings.anotherDamageLevel = 0;
    EXPECT_FLOAT_EQ(storm.DamagePerHit(), 17.0f);
}

TEST_F(TrapFixture, SandstormHitsAHeroOncePerCrossingAndAResumeWithoutPauseAddsNoSecondTest) {
    auto& storm = Trap<rw::SandStormController>();
    // A crossing of 100 seconds keeps the storm close to the hero for the whole test, so a single
    // hit is due to the rule and not to the storm passing by.
    storm.SandStromSettings = {.duration = 100, .radius = 8, .damage = 10};
    storm.Initialize();
    rw::PlayerController& hero = Hurtable(storm.Owner().Position());
    Run(2.0f);
    EXPECT_FLOAT_EQ(Lost(hero), 10.0f);
    // A continued run resumes with no pause before: still one test, one hit for the new test.
    Raise(rw::EventTypes::Resume);
    // Two tests running side by side would take 10 each and bring the loss to 30 instead of 20.
    Raise(rw::EventTypes::Resume);
    hero.Owner().SetPosition(storm.Owner().Position());
    Run(2.0f);
    EXPECT_FLOAT_EQ(Lost(hero), 20.0f);
}

// A hero caught in the air, still flying from an earlier throw, comes down on the ground.
TEST_F(TrapFixture, SandstormThrowsAHeroCaughtInTheAirBackToTheGround) {
    auto& storm = Trap<rw::SandStormController>();
    storm.SandStromSettings = {.duration = 100, .radius = 8, .damage = 10};
    storm.Initialize();
    glm::vec3 ground = storm.Owner().Position();
    rw::PlayerController& hero = Hurtable(ground + glm::vec3(1.0f, 4.0f, 0.0f));
    Run(2.0f);
    EXPECT_FLOAT_EQ(Lost(hero), 10.0f);
    EXPECT_NEAR(hero.Owner().Position().y, ground.y, 1e-3f);
}

TEST_F(TrapFixture, SandstormFreezesInAPauseAndLeavesOnTheWin) {
    auto& storm = Trap<rw::SandStormController>();
    storm.SandStromSettings = {.duration = 10, .radius = 4, .damage = 10};
    storm.Initialize();
    Run(1.0f);
    PauseRun();
    glm::vec3 at = storm.Owner().Position();
    Run(2.0f);
    // Exact equality is meant: the storm stops where it is, unlike the ice rain, which may finish
    // its current step.
    EXPECT_EQ(storm.Owner().Position(), at);
    ResumeRun();
    Run(0.5f);
    EXPECT_NE(storm.Owner().Position(), at);
    Win();
    EXPECT_EQ(Alive<rw::SandStormController>(), 0u);
}

namespace {

struct ShipFixture : TrapFixture {
    rw::ShipTrapController* ship = nullptr;

    void SetUp() override {
        TrapFixture::SetUp();
        engine::NavGeometry ground;
        ground.AddPlane(glm::mat4(1.0f), glm::vec3(0.0f), glm::vec2(90.0f), engine::NavigationSystem::kWalkableArea);
        // Landing points are looked up on this mesh, so it must be built before a ship draws any.
        ASSERT_TRUE(world->Get<engine::NavigationSystem>().Build(ground));
        engine::SceneObject& bomb = world->CreateObject("Bomb");
        bomb.SetActive(false);
        bomb.AddComponent<rw::BombController>();
        engine::SceneObject& mark = world->CreateObject("CircleIndicator");
        mark.SetActive(false);
        mark.AddComponent<engine::ParticleSystem>().main.looping = true;
        // The pool gets its entries before Initialize fills it. Eight of each kind is the number
        // that the win tests expect to find back in the queues.
        pool->Pools = {{rw::ObjectType::Bomb, bomb, 8, 0}, {rw::ObjectType::CircleIndicator, mark, 8, 0}};
        pool->Initialize();
        ship = &Trap<rw::ShipTrapController>();
        ship->shipTrapSettings = {.speedOfShip = 10,
                                  .dropRate = 2,
                                  .bombDropRadius = 6,
                                  .damage = 10,
                                  .InitialNumberOfBombs = 3,
                                  .anotherBombCopyLevel = 2};
    }
};

} // namespace

TEST_F(ShipFixture, VolleysGrowWithTheChapterAndTheBlastHurtsNearItsPoint) {
    // One bomb more for every second chapter and one damage more per chapter: chapter 5 gives 3 +
    // 5 / 2 = 5 bombs of 15.
    struct Case {
        int chapter, bombs;
        float damage;
    } cases[] = {{0, 3, 10}, {1, 3, 11}, {2, 4, 12}, {3, 4, 13}, {5, 5, 15}};
    for (const Case& c : cases) {
        waves->WaveCount = c.chapter;
        EXPECT_EQ(ship->BombCount(), c.bombs) << c.chapter;
        EXPECT_FLOAT_EQ(ship->BlastDamage(), c.damage) << c.chapter;
    }
    ship->shipTrapSettings.anotherBombCopyLevel = 0;
    EXPECT_EQ(ship->BombCount(), 3);
}

TEST_F(ShipFixture, LandingPointsAreDistinctNearTheHeroAndTheDrawEnds) {
    // A drop radius of 6 is the side of a square around the hero, so each axis may differ by at
    // most 3.
    auto points = ship->DrawLandingPoints({10, 0, 10}, 5);
    ASSERT_EQ(points.size(), 5u);
    for (size_t i = 0; i < points.size(); ++i) {
        EXPECT_LE(std::abs(points[i].x - 10.0f), 3.0f);
        EXPECT_LE(std::abs(points[i].z - 10.0f), 3.0f);
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(points[i], points[j]);
    }
    ship->shipTrapSettings.bombDropRadius = 1; // a single possible point
    EXPECT_EQ(ship->DrawLandingPoints({10, 0, 10}, 5).size(), 1u);
    EXPECT_TRUE(ship->DrawLandingPoints({200, 0, 200}, 3).empty()); // no mesh near: bounded, none
}

TEST_F(ShipFixture, ABlastHurtsOnlyWhileRunningAndAPauseHoldsTheBombs) {
    rw::PlayerController& hero = Hurtable({10, 0, 10});
    ship->shipTrapSettings.bombDropRadius = 2;
    ship->Initialize();
    // The first volley falls after the drop rate of 2 s, and one more second leaves the bombs
    // halfway through a flight of about 1.975 s.
    Run(2.0f + 1.0f);
    EXPECT_EQ(ship->bombControllers.size(), 3u);
    PauseRun();
    Run(3.0f);
    EXPECT_FLOAT_EQ(Lost(hero), 0.0f); // held in the air
    EXPECT_EQ(ship->bombControllers.size(), 3u);
    ResumeRun();
    Run(1.2f);
    // Three bombs of 10 each, all landed by now: 1 s of flight before the pause and 1.2 s after
    // it.
    EXPECT_FLOAT_EQ(Lost(hero), 30.0f); // every point of a 2-unit square lies within 3 of the hero
    Run(0.4f);
    EXPECT_TRUE(ship->bombControllers.empty());
}

TEST_F(ShipFixture, AWinMidFlightRemovesShipBombsAndMarksAtOnceWithNoBlast) {
    rw::PlayerController& hero = Hurtable({10, 0, 10});
    ship->Initialize();
    Run(2.0f + 1.0f);
    ASSERT_FALSE(ship->bombControllers.empty());
    Win();
    // Longer than the rest of the flight, so a blast that survived the win would have hurt the
    // hero by now.
    Run(3.0f);
    EXPECT_FLOAT_EQ(Lost(hero), 0.0f);
    EXPECT_EQ(Alive<rw::ShipTrapController>(), 0u);
    EXPECT_EQ(Alive<rw::BombController>(), 0u);
    // A bomb handed back twice would make the queue longer than 8, and a lost one would make it
    // shorter.
    EXPECT_EQ(pool->PoolDictionary[rw::ObjectType::Bomb].size(), 8u); // each back once
    EXPECT_EQ(pool->PoolDictionary[rw::ObjectType::CircleIndicator].size(), 8u);
}

TEST_F(ShipFixture, AWinInTheReturnWindowHandsBackEachBombOnce) {
    Hurtable({10, 0, 10});
    ship->Initialize();
    Run(2.0f + 1.975f + 0.1f); // blasted, the 0.25 s return pending
    Win();
    // Outlasts the pending return, so if it still ran after the win, the bombs would be queued a
    // second time and the count would pass 8.
    Run(1.0f);
    EXPECT_EQ(pool->PoolDictionary[rw::ObjectType::Bomb].size(), 8u);
    EXPECT_EQ(pool->PoolDictionary[rw::ObjectType::CircleIndicator].size(), 8u);
}

namespace {

struct TentacleFixture : TrapFixture {
    rw::TentacleController* tentacle = nullptr;
    void SetUp() override {
        TrapFixture::SetUp();
        tentacle = &Trap<rw::TentacleController>();
        tentacle->tentacleSettings = {.damage = 20, .respawnRate = 3, .anotherCopyLevel = 3};
    }
};

} // namespace

TEST_F(TentacleFixture, LaterChaptersBringCopiesAndTheWinTakesThemAll) {
    waves->WaveCount = 7;
    // CountFor(7, 3) is 2, so the tentacle adds one copy of itself to make two.
    tentacle->Initialize(true);
    EXPECT_EQ(Alive<rw::TentacleController>(), 2u);
    for (auto* each : world->FindObjectsOfType<rw::TentacleController>()) {
        glm::vec3 p = each->Owner().Position();
        EXPECT_GE(std::abs(p.x), 6.0f);
        EXPECT_LE(std::abs(p.z), 40.0f);
    }
    // Half a second is less than the rise takes, so the win comes while both are still rising.
    Run(0.5f);
    Win();
    Run(2.0f); // their pending rises must not run on destroyed tentacles
    EXPECT_EQ(Alive<rw::TentacleController>(), 0u);
}

TEST_F(TentacleFixture, TheLashHurtsByChapterAndAPauseStopsANewAttack) {
    // Chapter 5 at copy level 3 still means one tentacle, so the hero can be hurt by this one
    // alone.
    waves->WaveCount = 5;
    EXPECT_FLOAT_EQ(tentacle->LashDamage(), 30.0f);
    tentacle->Initialize(true);
    Run(1.2f); // risen and watching
    ASSERT_EQ(tentacle->StateType(), rw::CharacterSituationType::Movement);
    PauseRun();
    glm::vec3 at = tentacle->Owner().Position();
    // The hero appears only after the pause has begun, so an attack cannot already be under way
    // when it starts.
    rw::PlayerController& hero = Hurtable(at + glm::vec3(0, 0, 3));
    Run(1.0f);
    EXPECT_EQ(tentacle->StateType(), rw::CharacterSituationType::Movement); // turns, no attack
    ResumeRun();
    Run(0.5f);
    EXPECT_EQ(tentacle->StateType(), rw::CharacterSituationType::Attack);
    // The lash runs along the way the tentacle faces, so it is turned to the hero first. At 3
    // units the hero is well within reach.
    tentacle->Owner().LookAt(hero.Owner().Position());
    tentacle->GiveDamage(); // the clip's hit
    EXPECT_FLOAT_EQ(Lost(hero), 30.0f);
}

TEST_F(TentacleFixture, WithNoHeroItNeitherTurnsNorAttacksAndRisesInPlace) {
    tentacle->Initialize(true);
    Run(1.2f);
    glm::vec3 at = tentacle->Owner().Position();
    tentacle->Spawn();
    // The position was clamped when it was first chosen, and clamping it again changes nothing, so
    // this means the tentacle has not moved.
    EXPECT_EQ(tentacle->Owner().Position(), rw::TentacleController::ClampToRange(at));
    Run(2.0f);
    EXPECT_EQ(tentacle->StateType(), rw::CharacterSituationType::Movement);
}

namespace {

struct TurretFixture : TrapFixture {
    rw::TurretController* turret = nullptr;
    void SetUp() override {
        TrapFixture::SetUp();
        turret = &Trap<rw::TurretController>();
        turret->turretSettings = {.damage = 20, .attackDuration = 3, .coolDown = 1};
        // One particle system for each of the four beams, in place before Initialize is called.
        for (int i = 0; i < 4; ++i)
            turret->particles.emplace_back(
                world->CreateObject("Beam", &turret->Owner()).AddComponent<engine::ParticleSystem>());
    }
};

} // namespace

TEST_F(TurretFixture, ABeamHitsEveryHalfSecondWithChapterDamage) {
    waves->WaveCount = 5;
    EXPECT_FLOAT_EQ(turret->BeamDamage(), 25.0f);
    turret->Initialize();
    rw::PlayerController& hero = Hurtable(turret->Owner().Position()); // on all four beams
    // Cooldown 1 s, then 1.5 s and 1.34 s: the first hit is due at 3.84 s. This stops at 3.79 s,
    // and the next 0.1 s carries it past that moment.
    Run(1.0f + 1.5f + 1.34f - 0.05f);
    EXPECT_FLOAT_EQ(Lost(hero), 0.0f); // resting and charging
    Run(0.1f);
    EXPECT_FLOAT_EQ(Lost(hero), 25.0f);
    Run(2.5f);
    // By 6.39 s the beam has burned for 2.55 s, with hits at 0, 0.5, 1, 1.5, 2 and 2.5 s, six in
    // all. Losses come in whole hits, so the tolerance of half a hit admits no other count.
    EXPECT_NEAR(Lost(hero) / 25.0f, 6.0f, 0.5f); // one hit per half second for 3 s
}

TEST_F(TurretFixture, APauseHoldsItsCountersAndTheWinSilencesAndRemovesIt) {
    turret->Initialize();
    rw::PlayerController& hero = Hurtable(turret->Owner().Position());
    PauseRun();
    // Far longer than the 3.84 s to the first hit, so counters that ran on through the pause would
    // have fired.
    Run(10.0f);
    EXPECT_FLOAT_EQ(Lost(hero), 0.0f);
    ResumeRun();
    Run(1.0f + 1.5f + 1.34f + 0.1f);
    EXPECT_GT(Lost(hero), 0.0f);
    Win();
    Run(3.0f);
    EXPECT_EQ(Alive<rw::TurretController>(), 0u);
}
