// The mages and the summoner: the fire trail's ticks, the snow storm's stuns and hits, the shots'
// damage during the ultimate, the necromancer's bolt and its skeletons, and how a skeleton joins,
// fights and leaves the squad.
#include "HeroKindFixture.h"

#include "battlefield/projectiles/FireballController.h"
#include "battlefield/projectiles/HealerBulletController.h"
#include "battlefield/projectiles/IceballController.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/heroes/FireMageController.h"
#include "characters/heroes/IceMageController.h"
#include "characters/heroes/NecromancerController.h"
#include "characters/heroes/NecromancerSkeletonController.h"
#include "content/characters/MageTemplates.h"
#include "engine/navigation/NavAgent.h"
#include "engine/render/TrailRenderer.h"
#include "playtest/driver/MemoryPreferences.h"

#include <glm/geometric.hpp>

using namespace chartest;
using rw::ObjectType;

namespace {

// Counts Lose events for the test that checks how a run is lost. The handler is registered only
// while the component is enabled, so the event manager does not keep calling a watcher that is
// switched off.
struct LoseWatch : engine::Component {
    RW_COMPONENT(LoseWatch)
    int lost = 0;
    void OnEnable() override { rw::EventManager::RegisterEvent(rw::EventTypes::Lose, this, &LoseWatch::OnLose); }
    void OnDisable() override { rw::EventManager::UnregisterEvent(rw::EventTypes::Lose, this, &LoseWatch::OnLose); }
    void OnLose() { ++lost; }
};

constexpr float kRiseSeconds = 1.0f; // more than an enemy's spawn takes

struct MageFixture : HeroKindFixture {
    rw::Level2CharacterCards* upgrades = nullptr;

    // Unlike a scene with a fixed cast, this leaves the pool uninitialized: each test first adds
    // the shots, storm or skeletons it needs and then calls Go.
    void SetUp() override {
        HeroKindFixture::SetUp();
        upgrades = &game->Owner().AddComponent<rw::Level2CharacterCards>();
        game->Level2CharacterCards = upgrades;
    }
    // Ready, with the run going: the mages' ultimates count unpaused time only.
    void Go() {
        // The order matters: Ready builds the pool and clears isGameStart, so the flag has to be
        // raised after it. Pool entries must be pushed before this call.
        Ready();
        game->isGameStart = true;
    }
    // This plays a full second of game time before it returns. Place enemies before starting an
    // ultimate or a throw whose timing is measured, or that second counts against it.
    rw::EnemyController& StandingEnemy(glm::vec3 at) {
        rw::EnemyController& enemy = Enemy(at);
        enemy.speed = enemy.firstSpeed = 0.0f; // also after a stun wears off
        enemy.SetSpeed(0.0f);
        enemy.damage = 0.0f;
        Run(kRiseSeconds); // the registry finds an enemy once it has risen
        return enemy;
    }
    // The real skeleton template, so that it walks, swings and crumbles as in the game.
    void AddSkeletons() {
        // Takes only the skeleton's entry from the summon list and pushes it to the back of Pools,
        // where a test can still change its size before Go.
        for (auto& entry : rw::mageSummonPoolEntries(*templates, rw::CharacterTuning::Load()))
            if (entry.Type == ObjectType::NecroSkeleton) pool->Pools.push_back(entry);
    }
    // Size and MaxSize are both 1, so a storm that is out leaves none to spawn. The object is
    // bare: its hits and stuns come from the ice mage's own routine, not from a component on the
    // storm.
    void AddStorm() { pool->Pools.push_back({ObjectType::SnowStorm, world->CreateObject("Storm", templates), 1, 1}); }
    // Needs AddSkeletons and Go first, so that the pool has a skeleton to give. Initialize is what
    // makes it join the squad. Health is written after that, so the damage in the tests is
    // measured against 100 whatever the template's tuning says.
    rw::NecromancerSkeletonController& Skeleton() {
        engine::SceneObject* object = pool->SpawnFromPool(ObjectType::NecroSkeleton, glm::vec3(0.0f), glm::vec3(0.0f));
        EXPECT_NE(object, nullptr);
        auto& skeleton = *object->GetComponent<rw::NecromancerSkeletonController>();
        skeleton.Initialize(0);
        skeleton.health = skeleton.maxHeath = 100.0f;
        return skeleton;
    }
    // Counts matches by address instead of returning a yes or no, so a hero that joined twice
    // shows up as 2.
    int Members(const rw::PlayerController& hero) const {
        return static_cast<int>(std::count_if(squad->Players.begin(), squad->Players.end(),
                                              [&](const auto& m) { return m.Get() == &hero; }));
    }
};

// --- the fire mage

TEST_F(MageFixture, AFireTickHitsAnEnemyNearTwoTrailPointsOnceEverySixTenthsOfUnpausedPlay) {
    // The trail's points lie at x = 0 and x = 0.5. The first enemy is 0.65 from both, inside the
    // circle of 1; the second is 3.5 from the nearer one. A tick costs the ultimate's power, 40,
    // so counting each point separately would show 80. The first 0.62 s covers the tick at 0.6,
    // and 0.6 s more of unpaused play passes the one at 1.2.
    Go();
    auto& mage = MakeHero<rw::FireMageController>(ObjectType::FireMage, ObjectType::Fire);
    engine::SceneObject& tail = world->CreateObject("Trail", &mage.Owner());
    auto& trail = tail.AddComponent<engine::TrailRenderer>();
    trail.time = 100.0f; // the points stay for the whole test
    trail.minVertexDistance = 0.1f;
    mage.trailRenderer = trail;
    mage.playerVariables->PlayerSettings.buffCircleValue = 1.0f;
    mage.playerVariables->PlayerSettings.buffTime = 10;
    rw::EnemyController& between = StandingEnemy({0.25f, 0.0f, 0.6f});
    rw::EnemyController& beyond = StandingEnemy({4.0f, 0.0f, 0.0f});
    mage.SkillActive();
    world->Step(kFrame); // the first point, at the mage's feet
    // The trail hangs under the mage, so moving it locally draws the path while the mage stands
    // still. Half a unit is more than the minimum vertex distance of 0.1, so this step adds a
    // point.
    tail.SetLocalPosition({0.5f, 0.0f, 0.0f});
    world->Step(kFrame); // the second, half a unit on
    ASSERT_EQ(trail.PositionCount(), 2);
    Run(0.62f);
    EXPECT_FLOAT_EQ(Lost(between), 40.0f) << "one hit per tick, though near both points";
    EXPECT_FLOAT_EQ(Lost(beyond), 0.0f);
    game->isGameStart = false;
    Run(2.0f);
    EXPECT_FLOAT_EQ(Lost(between), 40.0f) << "paused time does not count";
    game->isGameStart = true;
    Run(0.6f);
    EXPECT_FLOAT_EQ(Lost(between), 80.0f);
}

// The run of 1.1 s goes just past the one second of buffTime, and the 50 s cooldown keeps a second
// ultimate from lighting the trail again before the checks. The points must be gone as well as
// hidden, since the fire's ticks measure from them.
TEST_F(MageFixture, TheFireTrailShowsOnlyWhileItsUltimateRunsAndEndsAfterBuffTime) {
    Go();
    auto& mage = MakeHero<rw::FireMageController>(ObjectType::FireMage, ObjectType::Fire);
    auto& trail = world->CreateObject("Trail", &mage.Owner()).AddComponent<engine::TrailRenderer>();
    mage.trailRenderer = trail;
    mage.playerVariables->PlayerSettings.buffTime = 1;
    mage.playerVariables->PlayerSettings.CoolDown = 50.0f;
    mage.Initialize(0);
    EXPECT_FALSE(trail.Enabled());
    mage.SkillCanStart(); // at once, walking or not
    EXPECT_TRUE(mage.isUltiActive);
    EXPECT_TRUE(trail.Enabled());
    Run(1.1f);
    EXPECT_FALSE(mage.isUltiActive);
    EXPECT_FALSE(trail.Enabled());
    EXPECT_EQ(trail.PositionCount(), 0);
    EXPECT_TRUE(mage.IsRoutineRunning("UltiCheck")) << "charging again";
}

// The fire and ice mages' shots carry the ultimate's flag but never its power; the necromancer's
// bolt carries the ultimate's power, raised by berserker and the critical step.
TEST_F(MageFixture, EachMageShotCarriesTheDamageItsKindGivesDuringTheUltimate) {
    AddShot(ObjectType::Fire, &rw::FireballController::fireBallSettings);
    AddShot(ObjectType::Ice, &rw::IceballController::iceBallSettings);
    AddShot(ObjectType::NecroBullet, &rw::HealerBulletController::bulletSettings).bulletSettings.MoveTime = 0.01f;
    Go();
    items->CappedCritChance = 100.0f; // every roll is critical
    items->berserkerActive = true;
    auto& foe = StandingEnemy({0.0f, 0.0f, 3.0f});
    struct Case {
        ObjectType kind, shot;
        float damage;
    };
    // damage 10, ultimate power 40, health at half: berserk doubles, the critical step adds half.
    const Case cases[] = {{ObjectType::FireMage, ObjectType::Fire, 30.0f},
                          {ObjectType::IceMage, ObjectType::Ice, 30.0f},
                          {ObjectType::Necromancer, ObjectType::NecroBullet, 120.0f}};
    // The hero's class is a template argument, so each kind needs its own MakeHero call; the base
    // pointer lets the checks be shared. The world is not stepped inside the loop, so each shot is
    // read as it was created and then reset before the next case.
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::EnumName(c.kind));
        rw::RangedPlayerController* mage = nullptr;
        if (c.kind == ObjectType::FireMage) mage = &MakeHero<rw::FireMageController>(c.kind, c.shot);
        if (c.kind == ObjectType::IceMage) mage = &MakeHero<rw::IceMageController>(c.kind, c.shot);
        if (c.kind == ObjectType::Necromancer) mage = &MakeHero<rw::NecromancerController>(c.kind, c.shot);
        mage->health = 50.0f;
        mage->isUltiActive = true;
        mage->targetEnemy = &foe;
        mage->CreateProjectile();
        ASSERT_TRUE(mage->projectileController);
        EXPECT_TRUE(mage->projectileController->isUlti);
        EXPECT_TRUE(mage->projectileController->critic);
        EXPECT_FLOAT_EQ(mage->projectileController->damage, c.damage);
        mage->projectileController->Reset();
        mage->projectileController = nullptr;
    }
}

// Half a second of flight over 20 units leaves the ball in the air after 0.2 s. The pool holds two
// balls, but the search passes over inactive objects, so finding one means that exactly one was
// thrown. The mage is not turned, so forward is +z.
TEST_F(MageFixture, TheIceMageThrowsStraightAheadWithoutATarget) {
    AddShot(ObjectType::Ice, &rw::IceballController::iceBallSettings);
    Go();
    auto& mage = MakeHero<rw::IceMageController>(ObjectType::IceMage, ObjectType::Ice);
    mage.ThrowProjectileEvent();
    EXPECT_FALSE(mage.projectileController);
    Run(0.2f);
    auto balls = world->FindObjectsOfType<rw::IceballController>();
    ASSERT_EQ(balls.size(), 1u);
    EXPECT_GT(balls[0]->Owner().Position().z, 1.0f) << "it flew along the mage's forward direction";
}

// --- the ice mage's storm

struct StormCase {
    // The level shortens the wait and lengthens the stun. Level 0 waits 2 - 0 = 2 s and holds for
    // 1 s; level 1 waits 2 - 1 = 1 s and holds for 2 s.
    float level;
    float firstStun;   // seconds inside before the first stun
    float stunSeconds; // how long it holds
};

struct StormTiming : MageFixture, ::testing::WithParamInterface<StormCase> {};

TEST_P(StormTiming, AnEnemyThatStaysIsStunnedFirstAfterTwoLessTheLevelThenEverySixSeconds) {
    const StormCase c = GetParam();
    AddStorm();
    Go();
    upgrades->IceMage_UltiLevel = c.level;
    auto& mage = MakeHero<rw::IceMageController>(ObjectType::IceMage, ObjectType::Ice);
    mage.playerVariables->PlayerSettings.buffTime = 20;
    mage.playerVariables->PlayerSettings.buffCircleValue = 2.0f;
    auto& foe = StandingEnemy({0.0f, 0.0f, 3.0f});
    auto stunned = [&] { return foe.isStunned; };
    // SkillEffect is called directly, without the clip that would lead to it, so the flag of a
    // running ultimate is set by hand first.
    mage.isUltiActive = true;
    mage.SkillEffect();
    ASSERT_TRUE(mage.spawnedNado);
    EXPECT_NEAR(glm::distance(mage.spawnedNado->Position(), foe.Owner().Position()), 0.0f, 1e-4f);
    Run(c.firstStun - 0.1f);
    EXPECT_FALSE(stunned());
    Run(0.2f);
    EXPECT_TRUE(stunned()) << "the first stun";
    Run(c.stunSeconds);
    EXPECT_FALSE(stunned()) << "it lasted its time";
    Run(6.0f - c.stunSeconds - 0.2f);
    EXPECT_FALSE(stunned());
    Run(0.3f);
    EXPECT_TRUE(stunned()) << "six seconds after the first";
}

INSTANTIATE_TEST_SUITE_P(Levels, StormTiming,
                         ::testing::Values(StormCase{0.0f, 2.0f, 1.0f}, StormCase{1.0f, 1.0f, 2.0f}));

// At z = 6 the enemy is three units from the storm, beyond its reach of two. It spends 1.5 s
// inside, leaves, and is back for 1.8 s: a wait that carried on would have ended 0.5 s after its
// return, while a fresh one of two seconds ends only in the last 0.3 s.
TEST_F(MageFixture, AnEnemyThatStepsOutOfTheStormAndBackWaitsForAFirstStunAgain) {
    AddStorm();
    Go();
    auto& mage = MakeHero<rw::IceMageController>(ObjectType::IceMage, ObjectType::Ice);
    mage.playerVariables->PlayerSettings.buffTime = 20;
    mage.playerVariables->PlayerSettings.buffCircleValue = 2.0f;
    auto& foe = StandingEnemy({0.0f, 0.0f, 3.0f});
    mage.isUltiActive = true;
    mage.SkillEffect();
    Run(1.5f);
    foe.Owner().SetPosition({0.0f, 0.0f, 6.0f}); // out of reach for a moment
    Run(0.1f);
    foe.Owner().SetPosition({0.0f, 0.0f, 3.0f});
    Run(1.8f);
    EXPECT_FALSE(foe.isStunned) << "its wait started again when it came back";
    Run(0.3f);
    EXPECT_TRUE(foe.isStunned);
}

// Play time adds up to 0.15 + 0.3 = 0.45 s around the pause, so the ticks at 0.2 and 0.4 have
// struck: 2 x 40 = 80. The storm rises on the nearest enemy; the second stands 1 unit from it,
// inside 1.5, and the third 3 units away. Another 0.6 s makes 1.05, past the one second of
// buffTime.
TEST_F(MageFixture, TheStormHitsEveryoneInsideEveryFifthOfASecondStaysWhereItRoseAndEndsTheUltimate) {
    AddStorm();
    Go();
    auto& mage = MakeHero<rw::IceMageController>(ObjectType::IceMage, ObjectType::Ice);
    mage.playerVariables->PlayerSettings.buffTime = 1;
    mage.playerVariables->PlayerSettings.buffCircleValue = 1.5f;
    mage.playerVariables->PlayerSettings.CoolDown = 50.0f;
    auto& first = StandingEnemy({0.0f, 0.0f, 3.0f});
    auto& second = StandingEnemy({1.0f, 0.0f, 3.0f});
    auto& outside = StandingEnemy({0.0f, 0.0f, 6.0f});
    mage.isUltiActive = true;
    mage.SkillEffect();
    engine::SceneObject* storm = mage.spawnedNado.Get();
    ASSERT_NE(storm, nullptr);
    const glm::vec3 rose = storm->Position();
    Run(0.15f);
    EXPECT_FLOAT_EQ(Lost(first), 0.0f) << "the first hit comes after 0.2 s of play";
    game->isGameStart = false;
    Run(1.0f);
    EXPECT_FLOAT_EQ(Lost(first), 0.0f) << "a pause holds the storm";
    game->isGameStart = true;
    first.Owner().SetPosition({0.0f, 0.0f, 3.5f}); // it walks within the storm; the storm stays
    Run(0.3f);
    EXPECT_EQ(storm->Position(), rose);
    EXPECT_FLOAT_EQ(Lost(first), 80.0f);
    EXPECT_FLOAT_EQ(Lost(second), 80.0f);
    EXPECT_FLOAT_EQ(Lost(outside), 0.0f);
    Run(0.6f);
    EXPECT_FALSE(mage.isUltiActive) << "the storm's end ends the ultimate";
    EXPECT_FALSE(mage.spawnedNado);
    EXPECT_EQ(Queued(ObjectType::SnowStorm, *storm), 1);
}

TEST_F(MageFixture, WithNoEnemyOrNoStormInThePoolTheUltimateEndsAtOnce) {
    pool->Pools.push_back({ObjectType::SnowStorm, world->CreateObject("Storm", templates), 1, 1});
    Go();
    auto& mage = MakeHero<rw::IceMageController>(ObjectType::IceMage, ObjectType::Ice);
    mage.playerVariables->PlayerSettings.buffTime = 5;
    mage.playerVariables->PlayerSettings.buffCircleValue = 2.0f;
    mage.isUltiActive = true;
    mage.SkillEffect();
    EXPECT_FALSE(mage.isUltiActive) << "no enemy: no storm";
    // An enemy is in place for the second half, so the empty pool is the only reason left for the
    // ultimate to end.
    StandingEnemy({0.0f, 0.0f, 3.0f});
    engine::SceneObject* taken = pool->SpawnFromPool(ObjectType::SnowStorm, glm::vec3(0.0f), glm::vec3(0.0f));
    ASSERT_NE(taken, nullptr); // the only storm is out
    mage.isUltiActive = true;
    mage.SkillEffect();
    EXPECT_FALSE(mage.isUltiActive) << "no storm from the pool: the ultimate ends";
    EXPECT_FALSE(mage.spawnedNado);
}

// The fall stops the routine that would have sent the storm home at its end, so the fall itself
// has to return it, and only once. Otherwise the pool's single storm would stay out. The animation
// hold must go too, or the mage would come back from the pool still held.
TEST_F(MageFixture, AnIceMageThatFallsInMidClipComesBackFreeAndItsStormGoesHome) {
    AddStorm();
    Go();
    auto& mage = MakeHero<rw::IceMageController>(ObjectType::IceMage, ObjectType::Ice);
    mage.playerVariables->PlayerSettings.buffTime = 10;
    mage.playerVariables->PlayerSettings.buffCircleValue = 2.0f;
    mage.playerVariables->PlayerSettings.CanSkillActiveWhileRunning = true;
    mage.playerVariables->PlayerSettings.Health = 100;
    mage.Initialize(0);
    StandingEnemy({0.0f, 0.0f, 3.0f});
    mage.SkillActive(); // the skill clip starts and holds the animation
    EXPECT_TRUE(mage.ultiAnimation);
    mage.SkillEffect();
    engine::SceneObject* storm = mage.spawnedNado.Get();
    ASSERT_NE(storm, nullptr);
    // The checks follow with no world step between, so the clean-up has to happen within the
    // killing hit itself.
    mage.ReceiveDamage(1000.0f, rw::AttackType::Default, 0.0f, 0, false);
    EXPECT_FALSE(mage.ultiAnimation);
    EXPECT_FALSE(mage.IsRoutineRunning("IceNadoEffect"));
    EXPECT_EQ(Queued(ObjectType::SnowStorm, *storm), 1);
}

// --- the necromancer

TEST_F(MageFixture, TheNecromancerSendsNoBoltWithoutALivingTargetAndEachBoltStrikesOnce) {
    // The pool starts with two bolts, so a queue of two shows first that none was taken and later
    // that the used one returned. The loss of 10 is the plain damage of a single strike; a bolt
    // sent twice could show 20.
    AddShot(ObjectType::NecroBullet, &rw::HealerBulletController::bulletSettings).bulletSettings.MoveTime = 0.05f;
    Go();
    auto& necro = MakeHero<rw::NecromancerController>(ObjectType::Necromancer, ObjectType::NecroBullet);
    necro.ThrowProjectileEvent();
    EXPECT_FALSE(necro.projectileController);
    EXPECT_EQ(pool->PoolDictionary.at(ObjectType::NecroBullet).size(), 2u) << "no bolt left the pool";
    auto& foe = StandingEnemy({0.0f, 0.0f, 4.0f});
    necro.targetEnemy = &foe;
    necro.ThrowProjectileEvent(); // made, sent homing, and the throw does not send it twice
    EXPECT_FALSE(necro.projectileController);
    Run(0.5f);
    EXPECT_FLOAT_EQ(Lost(foe), 10.0f);
    EXPECT_EQ(pool->PoolDictionary.at(ObjectType::NecroBullet).size(), 2u) << "the bolt came home";
}

// The circle value and the upgrades are added before rounding up: 2.5 + 0 gives 3, while 2 + 1 is
// already whole and stays 3. A sum of zero raises none.
TEST_F(MageFixture, TheSkeletonCountIsTheWholeNumberAtOrAboveTheSum) {
    struct Case {
        float circle;
        int upgrades, count;
    };
    for (const Case& c : {Case{2.5f, 0, 3}, Case{2.0f, 1, 3}, Case{2.0f, 0, 2}, Case{0.0f, 0, 0}})
        EXPECT_EQ(rw::NecromancerController::SkeletonCount(c.circle, c.upgrades), c.count) << c.circle;
}

// A circle of 2.5 rounds up to three skeletons. They are picked out of the squad by type, since
// the necromancer is a member as well. Having no parent matters because a child would be dragged
// along whenever its parent moved.
TEST_F(MageFixture, TheUltimateRaisesItsSkeletonsOneToThreeUnitsAwayAndTheyJoinTheSquad) {
    AddSkeletons();
    Go();
    auto& necro = MakeHero<rw::NecromancerController>(ObjectType::Necromancer, ObjectType::NecroBullet);
    squad->Players.emplace_back(&necro);
    necro.playerVariables->PlayerSettings.buffCircleValue = 2.5f;
    necro.SkillEffect();
    std::vector<rw::NecromancerSkeletonController*> raised;
    for (auto& member : squad->Players)
        if (auto* skeleton = dynamic_cast<rw::NecromancerSkeletonController*>(member.Get())) raised.push_back(skeleton);
    ASSERT_EQ(raised.size(), 3u);
    for (auto* skeleton : raised) {
        float d = glm::distance(skeleton->Owner().Position(), necro.Owner().Position());
        EXPECT_GE(d, 1.0f - 1e-4f);
        EXPECT_LE(d, 3.0f + 1e-4f);
        EXPECT_EQ(skeleton->Owner().Parent(), nullptr) << "it stands on its own";
    }
}

// Mid-jump through a portal the necromancer is five units up; its skeletons still rise within reach
// of the ground, where their agents find the mesh.
TEST_F(MageFixture, SkeletonsRaisedInTheAirRiseNoHigherThanTheSquadCircleAllows) {
    AddSkeletons();
    Go();
    auto& necro = MakeHero<rw::NecromancerController>(ObjectType::Necromancer, ObjectType::NecroBullet);
    squad->Players.emplace_back(&necro);
    ASSERT_TRUE(squad->CircleAreaController);
    // The ground height comes from the squad's circle, which stays down when the necromancer is
    // lifted; measured from the necromancer, the limit would rise with it.
    const float ground = squad->CircleAreaController->Owner().Position().y;
    necro.Owner().SetPosition(necro.Owner().Position() + glm::vec3(0.0f, 5.0f, 0.0f));
    necro.playerVariables->PlayerSettings.buffCircleValue = 3.0f;
    necro.SkillEffect();
    int raised = 0;
    for (auto& member : squad->Players)
        if (auto* skeleton = dynamic_cast<rw::NecromancerSkeletonController*>(member.Get())) {
            ++raised;
            EXPECT_LE(skeleton->Owner().Position().y, ground + rw::NecromancerController::kFarthestRise + 1e-4f);
        }
    // Without this count the test would also pass if no skeleton rose, as the loop would then have
    // nothing to check.
    EXPECT_EQ(raised, 3);
}

TEST_F(MageFixture, WhenThePoolRunsOutOfSkeletonsTheRestOfTheRiseIsSkippedAndTheUltimateGoesOn) {
    AddSkeletons();
    // AddSkeletons pushed its entry last, so back() is the skeleton's. The size has to change
    // before Go builds the pool. The ultimate then asks for three and gets one, which makes two
    // members with the necromancer.
    pool->Pools.back().Size = 1;
    pool->Pools.back().MaxSize = 1;
    Go();
    auto& necro = MakeHero<rw::NecromancerController>(ObjectType::Necromancer, ObjectType::NecroBullet);
    squad->Players.emplace_back(&necro);
    necro.playerVariables->PlayerSettings.buffCircleValue = 3.0f;
    necro.isUltiActive = true;
    necro.SkillEffect();
    EXPECT_EQ(squad->Players.size(), 2u) << "one skeleton rose, the pool had no more";
    necro.SkillDoneEvent();
    EXPECT_FALSE(necro.isUltiActive);
}

// --- the skeleton

TEST_F(MageFixture, ASkeletonJoinsTheSquadOnceAndKeepsItsPlaceThroughASecondSetUp) {
    // Skeleton() has already run Initialize once, so the call below is the second. Joining must
    // therefore check for an existing place, or the squad would list the same skeleton twice.
    AddSkeletons();
    Go();
    auto& skeleton = Skeleton();
    skeleton.Initialize(0); // a chapter change sets every member up again
    EXPECT_EQ(Members(skeleton), 1);
    EXPECT_FALSE(skeleton.IsRoutineRunning("UltiCheck")) << "a skeleton never charges an ultimate";
}

TEST_F(MageFixture, ASkeletonChasesTheNearestEnemyAndSwingsAtItWithinReach) {
    AddSkeletons();
    Go();
    auto& skeleton = Skeleton();
    auto& near = StandingEnemy({0.0f, 0.0f, 5.0f});
    auto& far = StandingEnemy({0.0f, 0.0f, -9.0f});
    // The loop ends at the first hit, and the frame limit makes a skeleton that never arrives fail
    // the check instead of hanging the test. The near enemy is 5 units from the origin and the far
    // one 9, so only the near one may lose health.
    for (int frame = 0; frame < 60 * 6 && Lost(near) == 0.0f; ++frame) {
        skeleton.Movement(glm::vec3(0.0f)); // the squad's formation command; the skeleton ignores its slot
        world->Step(kFrame);
    }
    EXPECT_GT(Lost(near), 0.0f);
    EXPECT_FLOAT_EQ(Lost(far), 0.0f);
    // With the near enemy dead the far one is still there to chase, and 0.6 s gives the running
    // swing time to finish.
    near.Die();
    Run(0.6f);
    EXPECT_EQ(skeleton.stateType, rw::CharacterSituationType::Movement) << "after its swing it chases again";
}

TEST_F(MageFixture, ASkeletonFlashesOnlyWhenItSurvivesAndFallsQuietlyOutOfTheSquadOnce) {
    AddSkeletons();
    Go();
    auto& hero = MakeHero<rw::NecromancerController>(ObjectType::Necromancer, ObjectType::NecroBullet);
    // The hero stays in the squad so that the skeleton is not its last member; the fall of the
    // last one loses the run.
    squad->Players.emplace_back(&hero);
    auto& skeleton = Skeleton();
    skeleton.ReceiveDamage(10.0f, rw::AttackType::Default, 0.0f, 0, false);
    EXPECT_TRUE(skeleton.IsRoutineRunning("DamageRoutine"));
    skeleton.ReceiveDamage(1000.0f, rw::AttackType::Default, 0.0f, 0, false);
    EXPECT_FALSE(skeleton.Owner().ActiveSelf());
    EXPECT_FALSE(skeleton.IsRoutineRunning("DamageRoutine")) << "nothing starts on the pooled skeleton";
    EXPECT_EQ(Members(skeleton), 0);
    EXPECT_EQ(Queued(ObjectType::NecroSkeleton, skeleton.Owner()), 1);
    // Both calls reach a skeleton that is already back in the pool. If death ran again, the same
    // object would be queued twice and could later be handed out as two skeletons.
    skeleton.ReceiveDamage(1000.0f, rw::AttackType::Default, 0.0f, 0, false);
    skeleton.Die();
    EXPECT_EQ(Queued(ObjectType::NecroSkeleton, skeleton.Owner()), 1) << "its death ran once";
    EXPECT_EQ(watch->playerDead, 0) << "no hero died";
}

// No hero is put in the squad, so the skeleton is its only member and its fall empties it. The
// watcher is added before the hit so that it hears the event.
TEST_F(MageFixture, TheLastSkeletonToFallLosesTheRunAsTheLastHeroWould) {
    AddSkeletons();
    Go();
    auto& lose = game->Owner().AddComponent<LoseWatch>();
    playtest::MemoryPreferences preferences;
    host.preferences = &preferences;
    preferences.SetInt("Saved", 1);
    auto& skeleton = Skeleton();
    skeleton.ReceiveDamage(1000.0f, rw::AttackType::Default, 0.0f, 0, false);
    EXPECT_EQ(lose.lost, 1);
    // The fallback is 1, so a missing key would fail here as well: the loss has to write 0 over
    // the saved 1.
    EXPECT_EQ(preferences.GetInt("Saved", 1), 0);
    // The host only borrows the address of a local object, so it must let go before the test body
    // ends and the preferences are destroyed. The checks above are EXPECTs, which do not leave the
    // test, so this line is reached even when one fails.
    host.preferences = nullptr;
}

} // namespace
