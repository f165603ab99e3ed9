// Each boss fought on a small battlefield: every ulti opens, its clip fires its abilities and
// releases the boss, and its death wins exactly one chapter and leaves nothing behind, also
// when it dies in the middle of an ability or is hit again after the chapter is over.
#include "BossCases.h"
#include "CharacterFixture.h"

#include "battlefield/projectiles/BaseProjectileController.h"
#include "battlefield/traps/ShipTrapController.h"
#include "battlefield/traps/TrapRules.h"
#include "characters/enemies/AbdominationController.h"
#include "characters/enemies/BossControllers.h"
#include "content/characters/BossTemplates.h"
#include "content/maps/TrapLooks.h"

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace chartest;
using bosscases::BossCase;
using bosscases::ClipLog;
using bosscases::WinWatch;
using rw::ObjectType;

namespace {

constexpr float kUltiBound = 6.0f; // seconds an ulti may take before the boss counts as frozen

struct BossFixture : CharacterFixture {
    WinWatch* wins = nullptr;
    engine::SceneObject* holder = nullptr;

    void SetUp() override {
        CharacterFixture::SetUp();
        holder = &world->CreateObject("BossTemplates");
        holder->SetActive(false);
        pool->Pools.push_back(
            {ObjectType::CircleIndicator, content::maps::BuildCircleIndicator(*world, *holder), 4, 0});
        engine::SceneObject& shot = world->CreateObject("Shot", holder);
        shot.AddComponent<CountingShot>();
        UsePoolTemplate(ObjectType::MucusProjectile, shot, 40); // the fans' shots only count their launches here
        pool->Initialize();
        wins = &world->CreateObject("Wins").AddComponent<WinWatch>();
        CountingShot::launches = 0;
    }

    rw::BossControllers& SpawnBoss(ObjectType kind) {
        auto& boss = SpawnEnemy<rw::BossControllers>(kind, {0.0f, 0.0f, 4.0f});
        if (!boss.Owner().GetComponent<ClipLog>()) boss.Owner().AddComponent<ClipLog>();
        Run(1.5f); // the spawn effect ends and the boss finds the squad
        return boss;
    }

    // Slam circles and slime blobs taken from the pool and still out.
    int AbilityObjectsOut() const {
        int out = 0;
        for (ObjectType kind : {ObjectType::CircleIndicator, ObjectType::AbdoProjectile})
            for (auto& entry : pool->Pools)
                if (entry.Type == kind) {
                    int queued = static_cast<int>(pool->PoolDictionary.at(kind).size());
                    out += static_cast<int>(entry.Size) - queued;
                }
        return out;
    }

    // Runs until the ulti releases the boss (its clip's or its charge's CanChangeAnimation); false
    // when it stays frozen. A boss in reach may take up its next attack in the same frame.
    bool RunUntilReleased(rw::BossControllers& boss) {
        auto& log = *boss.Owner().GetComponent<ClipLog>();
        for (float t = 0.0f; t < kUltiBound; t += kFrame) {
            world->Step(kFrame);
            if (!boss.isUltiActive || log.Fired("CanChangeAnimation")) return true;
        }
        return false;
    }

    // Ends whatever the boss is doing, as its clip would, and starts `ulti`.
    void StartUlti(rw::BossControllers& boss, const rw::Ulti& ulti) {
        boss.CanChangeAnimation();
        boss.Owner().GetComponent<ClipLog>()->names.clear();
        boss.isAttacking = true;
        boss.UseUlti(ulti);
    }
};

TEST_F(BossFixture, EveryUltiOpensFiresItsAbilitiesAndReleasesTheBoss) {
    for (const BossCase& c : bosscases::Bosses()) {
        SCOPED_TRACE(engine::EnumName(c.kind));
        auto& hero = SpawnHero(ObjectType::Mushroom, {0.0f, 0.0f, 0.0f});
        hero.health = hero.maxHeath = 1e6f; // the hero outlives every ability
        auto& boss = SpawnBoss(c.kind);
        ASSERT_EQ(boss.ulties.size(), c.abilities.size());
        boss.ReceiveDamage(boss.health * 0.7f, rw::AttackType::Default, 0.0f, 0, false);
        EXPECT_EQ(boss.openedUlties.size(), boss.ulties.size()) << "at 30 % health every ulti is open";
        auto& log = *boss.Owner().GetComponent<ClipLog>();
        for (const rw::Ulti& ulti : std::vector<rw::Ulti>(boss.ulties)) {
            SCOPED_TRACE(ulti.UltiName);
            StartUlti(boss, ulti);
            EXPECT_TRUE(RunUntilReleased(boss)) << "the ulti clip releases the boss";
            for (const std::string& event : c.abilities.at(ulti.UltiName))
                EXPECT_TRUE(log.Fired(event)) << event << " fired";
            Run(3.0f); // the ability's delayed parts land
        }
        if (c.kind == ObjectType::Eye || c.kind == ObjectType::EyeDemon) {
            EXPECT_GT(CountingShot::launches, 0) << "fans and spiral launch projectiles";
        }
        boss.ReceiveDamage(boss.health + 1.0f, rw::AttackType::Default, 0.0f, 0, false);
        Run(0.5f);
        squad->Players.clear();
        hero.Die();
        Run(0.5f);
    }
}

TEST_F(BossFixture, DeathMidAbilityWinsOnceAndLeavesNothingBehind) {
    struct Moment {
        ObjectType kind;
        size_t ulti;
        float into; // seconds into the ulti clip
    };
    const Moment moments[] = {
        {ObjectType::SkeletonBoss, 0, 0.3f}, // summons' and self-buff's rings shown
        {ObjectType::SkeletonBoss, 1, 0.5f}, // slam circle out
        {ObjectType::SkeletonBoss, 2, 1.0f}, // rock in hand, marker chasing
        {ObjectType::SkeletonBoss, 3, 1.6f}, // mid-charge, agent off
        {ObjectType::Eye, 0, 1.45f},         // between fan volleys
        {ObjectType::Eye, 1, 0.8f},          // spiral's reach shown
        {ObjectType::Eye, 2, 0.8f},          // laser aiming
        {ObjectType::Spider, 1, 1.2f},       // pounce lane out
        {ObjectType::EyeDemon, 2, 0.5f},     // charge aiming
        {ObjectType::Abdomination, 0, 0.6f}, // lobs in the air
        {ObjectType::Abdomination, 1, 1.0f}, // slime waiting in the sky
    };
    auto& hero = SpawnHero(ObjectType::Mushroom, {0.0f, 0.0f, 0.0f});
    hero.health = hero.maxHeath = 1e6f;
    for (const Moment& m : moments) {
        SCOPED_TRACE(std::string(engine::EnumName(m.kind)) + " ulti " + std::to_string(m.ulti));
        game->isGameStart = true;
        int winsBefore = wins->wins;
        auto& boss = SpawnBoss(m.kind);
        boss.ReceiveDamage(boss.health * 0.7f, rw::AttackType::Default, 0.0f, 0, false);
        StartUlti(boss, boss.ulties.at(m.ulti));
        Run(m.into);
        boss.ReceiveDamage(boss.health + 1.0f, rw::AttackType::Default, 0.0f, 0, false);
        EXPECT_EQ(wins->wins, winsBefore + 1) << "the boss's death wins the chapter";
        EXPECT_EQ(boss.PendingAbilityCount(), 0u);
        EXPECT_EQ(Queued(m.kind, boss.Owner()), 1) << "back in the pool once";
        Run(3.0f);
        EXPECT_EQ(wins->wins, winsBefore + 1) << "no second win from a late call";
        EXPECT_EQ(AbilityObjectsOut(), 0) << "nothing left out";
        for (engine::SceneObject* shown :
             {boss.launchIndicator.Get(), boss.indicatorTemplate.Get(), boss.projectileTemplate.Get(),
              boss.laserWarning.Get(), boss.fanWarning.Get(), boss.spiralWarning.Get(), boss.summonWarning.Get(),
              boss.buffWarning.Get()}) {
            if (shown) {
                EXPECT_FALSE(shown->ActiveSelf()) << shown->Name() << " stays shown";
            }
        }
        if (auto* abomination = boss.Owner().GetComponent<rw::AbdominationController>()) {
            EXPECT_TRUE(abomination->projectiles.empty());
            EXPECT_TRUE(abomination->fallPos.empty());
            for (auto& mark : abomination->lobWarnings)
                EXPECT_FALSE(mark->ActiveSelf()) << "a lob's spot stays shown";
        }
        // Summoned minions die with the chapter.
        rw::EventManager::InvokeEvent(rw::EventTypes::Win);
        Run(0.5f);
        registry->enemies.clear();

        // Its next life starts free to move, with every ulti closed.
        auto& again = SpawnBoss(m.kind);
        EXPECT_FALSE(again.isUltiActive);
        EXPECT_TRUE(again.canRotate);
        EXPECT_TRUE(again.openedUlties.empty());
        game->isGameStart = false; // the chapter was lost: a late kill wins nothing
        rw::EventManager::InvokeEvent(rw::EventTypes::Lose);
        int winsAfterLoss = wins->wins;
        again.ReceiveDamage(again.health + 1.0f, rw::AttackType::Default, 0.0f, 0, false);
        EXPECT_EQ(wins->wins, winsAfterLoss);
        registry->enemies.clear();
    }
}

// The abilities without a mark of their own show one from the first frame of their clip through the
// wind-up, and take it away as they fire (the summons' once the minions have landed).
TEST_F(BossFixture, EachVolleySummonAndBuffIsMarkedThroughItsWindUpAndUnmarkedAsItFires) {
    struct Case {
        ObjectType kind;
        const char* ulti;
        engine::Ref<engine::SceneObject> rw::BossControllers::*mark;
        const char* fires;
        float after; // seconds after the firing event the mark goes
    };
    const Case cases[] = {
        {ObjectType::Eye, "Fan", &rw::BossControllers::fanWarning, "ThrowProjectileEvent", 0.2f}, // the last volley
        {ObjectType::Eye, "Spiral", &rw::BossControllers::spiralWarning, "SpiralMovementRoutine", 0.0f},
        {ObjectType::EyeDemon, "Fan", &rw::BossControllers::fanWarning, "ThrowProjectileEvent", 0.2f},
        {ObjectType::EyeDemon, "Rage", &rw::BossControllers::buffWarning, "BuffHimSelfEvent", 0.0f},
        {ObjectType::SkeletonBoss, "Summon", &rw::BossControllers::buffWarning, "BuffHimSelfEvent", 0.0f},
        {ObjectType::SkeletonBoss, "Summon", &rw::BossControllers::summonWarning, "SpawnUnitsEvent", 1.0f}, // landed
        {ObjectType::Spider, "Brood", &rw::BossControllers::summonWarning, "SpawnUnitsEvent", 1.0f},
    };
    auto& hero = SpawnHero(ObjectType::Mushroom, {0.0f, 0.0f, 0.0f});
    hero.health = hero.maxHeath = 1e6f;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::EnumName(c.kind)) + " " + c.ulti);
        auto& boss = SpawnBoss(c.kind);
        engine::SceneObject* mark = (boss.*c.mark).Get();
        ASSERT_TRUE(mark);
        EXPECT_FALSE(mark->ActiveInHierarchy()) << "hidden until the ability comes";
        boss.ReceiveDamage(boss.health * 0.7f, rw::AttackType::Default, 0.0f, 0, false);
        const auto ulti = std::ranges::find(boss.ulties, std::string(c.ulti), &rw::Ulti::UltiName);
        ASSERT_NE(ulti, boss.ulties.end());
        StartUlti(boss, *ulti);
        auto& log = *boss.Owner().GetComponent<ClipLog>();
        world->Step(kFrame);
        int frames = 0;
        for (; frames < 200 && !log.Fired(c.fires); ++frames) {
            EXPECT_TRUE(mark->ActiveInHierarchy()) << "shown through the wind-up";
            world->Step(kFrame);
        }
        EXPECT_GT(frames, 10) << "a wind-up to see it in";
        EXPECT_TRUE(log.Fired(c.fires));
        if (c.after > 0.0f) {
            Run(c.after - 0.05f);
            EXPECT_TRUE(mark->ActiveInHierarchy()) << "shown until it has all come";
        }
        Run(0.1f);
        EXPECT_FALSE(mark->ActiveInHierarchy()) << "gone once it fired";
        RunUntilReleased(boss);
        boss.ReceiveDamage(boss.health + 1.0f, rw::AttackType::Default, 0.0f, 0, false);
        rw::EventManager::InvokeEvent(rw::EventTypes::Win);
        Run(0.5f);
        registry->enemies.clear();
    }
}

// The Abomination marks where its lobs will land from the throw until the last of them is down.
TEST_F(BossFixture, TheLobsSpotIsMarkedUntilTheLastLobLands) {
    auto& hero = SpawnHero(ObjectType::Mushroom, {0.0f, 0.0f, 0.0f});
    hero.health = hero.maxHeath = 1e6f;
    auto& boss = dynamic_cast<rw::AbdominationController&>(SpawnBoss(ObjectType::Abdomination));
    ASSERT_GE(boss.lobWarnings.size(), 2u);
    engine::SceneObject& first = *boss.lobWarnings[0];
    engine::SceneObject& second = *boss.lobWarnings[1];
    boss.AbdominationRangedAttack();
    EXPECT_TRUE(first.ActiveInHierarchy());
    EXPECT_NEAR(glm::distance(first.Position(), hero.Owner().Position()), 0.0f, 0.01f) << "at the target";
    Run(1.3f);
    hero.Owner().SetPosition({4.0f, 0.0f, 0.0f});
    boss.AbdominationRangedAttack(); // the next throw, while the first one's lobs are still in the air
    EXPECT_TRUE(second.ActiveInHierarchy()) << "a spot of its own";
    EXPECT_NEAR(glm::distance(second.Position(), hero.Owner().Position()), 0.0f, 0.01f);
    Run(0.6f); // the first throw's first two have landed, its last is still in the air
    EXPECT_TRUE(first.ActiveInHierarchy());
    Run(0.3f);
    EXPECT_FALSE(first.ActiveInHierarchy()) << "gone once its last lob is down";
    EXPECT_TRUE(second.ActiveInHierarchy()) << "the second throw's spot stays";
    Run(1.5f);
    EXPECT_FALSE(second.ActiveInHierarchy());
}

// Shown detached and put back under the figure many times, every mark keeps the size it had.
TEST_F(BossFixture, TheAbominationsMarksKeepTheirSizeThroughManyThrows) {
    auto& hero = SpawnHero(ObjectType::Mushroom, {0.0f, 0.0f, 0.0f});
    hero.health = hero.maxHeath = 1e6f;
    auto& boss = dynamic_cast<rw::AbdominationController&>(SpawnBoss(ObjectType::Abdomination));
    ASSERT_FALSE(boss.lobWarnings.empty());
    ASSERT_FALSE(boss.particles.empty());
    engine::SceneObject& lob = *boss.lobWarnings[0];
    engine::SceneObject& fall = boss.particles[0]->Owner();
    const glm::vec3 lobScale = lob.LossyScale();
    const glm::vec3 fallScale = fall.LossyScale();
    for (int throwNumber = 0; throwNumber < 8; ++throwNumber) {
        SCOPED_TRACE(throwNumber);
        boss.AbdominationRangedAttack();
        EXPECT_NEAR(lob.LossyScale().x, lobScale.x, 1e-4f);
        boss.AbdominationUlti();
        boss.AbdominationUltiFall();
        EXPECT_NEAR(fall.LossyScale().x, fallScale.x, 1e-4f);
        Run(3.0f); // every lob down and every mark back under the figure
        EXPECT_FALSE(lob.ActiveSelf());
        EXPECT_NEAR(lob.LossyScale().x, lobScale.x, 1e-4f);
    }
}

TEST_F(BossFixture, AWinFromElsewhereKillsTheBossWithoutASecondWin) {
    auto& hero = SpawnHero(ObjectType::Mushroom, {0.0f, 0.0f, 0.0f});
    hero.health = hero.maxHeath = 1e6f;
    auto& boss = SpawnBoss(ObjectType::SkeletonBoss);
    rw::EventManager::InvokeEvent(rw::EventTypes::Win);
    EXPECT_EQ(wins->wins, 1);
    EXPECT_EQ(Queued(ObjectType::SkeletonBoss, boss.Owner()), 1);
}

TEST_F(BossFixture, AnUltiDrawnAsThePreviousOneReleasesTheBossStartsItsOwnClip) {
    auto& hero = SpawnHero(ObjectType::Mushroom, {0.0f, 0.0f, 0.0f});
    hero.health = hero.maxHeath = 1e6f;
    auto& boss = SpawnBoss(ObjectType::SkeletonBoss);
    boss.ReceiveDamage(boss.health * 0.7f, rw::AttackType::Default, 0.0f, 0, false);
    auto& log = *boss.Owner().GetComponent<ClipLog>();
    StartUlti(boss, boss.ulties.at(0)); // the summons release the boss just before their clip ends
    for (float t = 0.0f; t < kUltiBound && !log.Fired("CanChangeAnimation"); t += kFrame)
        world->Step(kFrame);
    StartUlti(boss, boss.ulties.at(3)); // the charge, drawn in that very frame
    EXPECT_TRUE(RunUntilReleased(boss)) << "the charge ran from the top of its clip";
    EXPECT_TRUE(log.Fired("LaunchTargetEvent"));
}

TEST_F(BossFixture, TheSlamCircleCoversTheSlamsReachAndGoesBackAtTheShipsSize) {
    auto& hero = SpawnHero(ObjectType::Mushroom, {0.0f, 0.0f, 0.0f});
    hero.health = hero.maxHeath = 1e6f;
    auto& boss = SpawnBoss(ObjectType::SkeletonBoss);
    boss.SpawnIndicator();
    Run(0.2f); // the circle springs open
    ASSERT_TRUE(boss.indicator);
    engine::SceneObject& circle = *boss.indicator;
    const float reach =
        boss.enemyBossSettings.EnemyValues.front().DamageRadius * rw::BossControllers::kSlamRadiusFactor;
    const float shownRadius =
        rw::TrapRules::kCircleIndicatorRadius * circle.LocalScale().x * circle.Child(0).LocalScale().x;
    EXPECT_NEAR(shownRadius, reach, 1e-3f) << "the circle marks exactly where the slam hurts";
    boss.GroundSlam();
    EXPECT_FALSE(circle.ActiveSelf());
    Run(0.2f);
    EXPECT_FLOAT_EQ(circle.LocalScale().x, 1.0f) << "a ship's bomb takes it next and marks its own blast";
    EXPECT_FLOAT_EQ(rw::TrapRules::kCircleIndicatorRadius * circle.Child(0).LocalScale().x,
                    rw::ShipTrapController::kBlastRadius);
}

// A hero still flying from an earlier push, pushed again, comes down on the ground.
TEST_F(BossFixture, ASlamPushesAHeroCaughtInTheAirBackToTheGround) {
    auto& boss = SpawnBoss(ObjectType::SkeletonBoss);
    const glm::vec3 ground = boss.Owner().Position();
    auto& hero = SpawnHero(ObjectType::Mushroom, ground + glm::vec3(1.0f, 0.0f, 0.0f));
    hero.health = hero.maxHeath = 1e6f;
    hero.Owner().SetPosition(ground + glm::vec3(1.0f, 3.0f, 0.0f)); // mid-flight
    boss.GroundSlam();
    Run(2.0f);
    EXPECT_GT(glm::distance(hero.Owner().Position(), ground), 2.0f) << "pushed away";
    EXPECT_NEAR(hero.Owner().Position().y, ground.y, 1e-3f);
}

TEST_F(BossFixture, AimedAbilitiesWithNoHeroLeftDoNothingAndAnEmptySpiralStillPushes) {
    auto& boss = SpawnBoss(ObjectType::Eye);
    ASSERT_TRUE(squad->Players.empty());
    boss.RotateToPlayer();
    boss.RotateWolfToPlayer();
    EXPECT_EQ(boss.PendingAbilityCount(), 0u) << "no hero: no turn";
    boss.LaserUlti();
    Run(1.6f); // the laser's turns and strike find no one
    boss.EyeSpiralCount = 0;
    auto& hero = SpawnHero(ObjectType::Mushroom, boss.Owner().Position() + glm::vec3(0.0f, 0.0f, 3.0f));
    hero.health = hero.maxHeath = 1e6f;
    const int launched = CountingShot::launches;
    const glm::vec3 before = hero.Owner().Position();
    boss.SpiralMovementRoutine();
    Run(0.8f);
    EXPECT_EQ(CountingShot::launches, launched) << "a spiral of none fires nothing";
    EXPECT_GT(glm::distance(hero.Owner().Position(), before), 2.0f) << "and still pushes the hero away";
}

TEST_F(BossFixture, AnAbominationWithNoHeroOrNoUltiNeitherThrowsNorStandsStill) {
    auto& boss = static_cast<rw::AbdominationController&>(SpawnBoss(ObjectType::Abdomination));
    boss.AbdominationRangedAttack();
    boss.AbdominationUlti();
    boss.AbdominationUltiFall();
    Run(2.5f);
    EXPECT_EQ(AbilityObjectsOut(), 0) << "no hero: nothing thrown";
    boss.ulties.clear();
    const glm::vec3 target = boss.Owner().Position() + glm::vec3(0.0f, 0.0f, boss.attackRadius - 2.0f);
    boss.CheckAttackDistance(target); // inside the ranged band, with no ulti to throw with
    EXPECT_FALSE(boss.isUltiActive);
    EXPECT_NE(boss.stateType, rw::CharacterSituationType::Attack);
}

TEST_F(BossFixture, TheRockThrowerFacesItsMarkerWhileItChasesTheSquad) {
    auto& hero = SpawnHero(ObjectType::Mushroom, {8.0f, 0.0f, 0.0f});
    hero.health = hero.maxHeath = 1e6f;
    squad->CircleAreaController->Owner().SetPosition({8.0f, 0.0f, 0.0f});
    auto& boss = SpawnBoss(ObjectType::SkeletonBoss);
    boss.isUltiActive = true; // stands and aims, as in its clip
    boss.Movement(glm::vec3(0.0f));
    boss.Owner().SetEulerAngles({0.0f, -90.0f, 0.0f}); // turned away from the squad
    boss.CreateRock();
    boss.StartAimTargetEvent();
    Run(1.2f);
    glm::vec3 toMarker = boss.indicatorTemplate->Position() - boss.Owner().Position();
    toMarker.y = 0.0f;
    ASSERT_GT(glm::length(toMarker), 0.5f);
    EXPECT_GT(glm::dot(glm::normalize(toMarker), boss.Owner().Forward()), 0.9f) << "it looks at the marker";
}

TEST(BossAbilities, FanSpreadsEvenlyAndASingleShotFliesStraight) {
    struct Case {
        int i, n;
        float degrees;
    };
    const Case cases[] = {{0, 2, -80.0f}, {1, 2, 80.0f}, {1, 3, 0.0f}, {1, 4, -80.0f + 160.0f / 3.0f}, {0, 1, 0.0f}};
    for (const Case& c : cases)
        EXPECT_NEAR(rw::BossControllers::FanAngle(c.i, c.n), c.degrees, 1e-4f);
}

TEST(BossAbilities, ClosestPointOnTheFlattenedLine) {
    using rw::BossControllers;
    EXPECT_EQ(BossControllers::GetClosestPointOnLine({0, 3, 0}, {10, 3, 0}, {4, 1, 2}), glm::vec3(4, 0, 0));
    EXPECT_EQ(BossControllers::GetClosestPointOnLine({0, 0, 0}, {10, 0, 0}, {30, 0, 2}), glm::vec3(10, 0, 0));
    EXPECT_EQ(BossControllers::GetClosestPointOnLine({2, 0, 2}, {2, 5, 2}, {9, 0, 9}), glm::vec3(2, 0, 2));
}

} // namespace
