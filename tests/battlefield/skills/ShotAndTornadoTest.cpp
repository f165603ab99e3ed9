// The projectile skill homes in on the closest enemy, never hits a target that died in flight,
// splashes and lingers at max level; the tornado skill sends rings that hit each enemy once per
// tornado, throw up those that can be thrown, come back at max level and wait for a running chapter.
#include "SkillFixture.h"

#include "battlefield/skills/ProjectileSkillController.h"
#include "battlefield/skills/TornadoSkillController.h"

#include <cmath>

using namespace skilltest;
using rw::ObjectType;

namespace {

// Fires shots and tornado rings at enemies placed at known distances, and checks the hits they
// record and when pooled objects come back. The number of objects waiting in the pool shows how
// many are out: a full pool means everything sent has returned. Most grants are given under a
// pause, so nothing leaves before the scene is ready, and frames are then stepped in amounts
// chosen around the skill's interval. These timers hold one interval per level, and counts past
// the end use the last.
const std::vector<float> kTimers{2.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.0f, 0.8f};

struct ShotFixture : SkillFixture {
    rw::ProjectileSkillController* shots = nullptr;
    engine::ParticleSystem* splash = nullptr;
    void SetUp() override {
        SkillFixture::SetUp();
        shots = &Skill<rw::ProjectileSkillController>();
        // The values are matched to the struct's fields by position, so a change in the field
        // order there has to be repeated here.
        shots->projectileSkillSettings = {kTimers, 10, rw::AttackType::Default, 1.0f, 0.1f, {}};
        // The splash is an object of its own rather than a child of the skill, and the max-level
        // test reads its position after an impact.
        splash = &world->CreateObject("Splash").AddComponent<engine::ParticleSystem>();
        shots->projectileParticle = *splash;
        Frames(1);
    }
};

} // namespace

TEST_F(ShotFixture, AShotFollowsItsTargetAndHitsWithSkillPower) {
    items->CappedSkillPower = 20.0f;
    rw::EventManager::InvokeEvent(rw::EventTypes::SetPortalBuffs);
    TargetEnemy& enemy = Target({0, 0, 6});
    Target({0, 0, 9}); // farther: not the target
    GrantPaused(ObjectType::ProjectileSkill);
    double launched = Now();
    // The target walks away; the shot flies in its frame and still reaches it.
    for (int i = 0; i < 60 && enemy.hits.empty(); ++i) {
        // The step of 0.05 units a frame adds up to 1.5 units in half a second, so a shot aimed at
        // the starting point would miss the enemy's centre by far.
        enemy.Owner().SetPosition(enemy.Owner().Position() + glm::vec3(0.05f, 0, 0));
        Frames(1);
    }
    ASSERT_EQ(enemy.hits.size(), 1u);
    EXPECT_EQ(enemy.hits[0].value, 12.0f);
    EXPECT_LT(enemy.hits[0].time - launched, 0.62);
    // Below max level the shot goes back to the pool on its hit, and the next one isn't due until
    // two seconds after the launch.
    EXPECT_EQ(Waiting(ObjectType::ProjectileSkill), static_cast<size_t>(kPoolSize));
}

TEST_F(ShotFixture, ShotsLeaveAtEachLevelsIntervalAndNotWhilePaused) {
    items->CappedSkillSpeed = 50.0f;
    TargetEnemy& enemy = Target({0, 0, 2});
    struct Case {
        int grants;
        double gap;
    };
    // A capped speed of 50 halves the timers: 2.0 becomes 1.0 and 1.4 becomes 0.7. Nine grants run
    // past the seven entries and use the last, 0.8, which becomes 0.4.
    const Case cases[] = {{1, 1.0}, {4, 0.7}, {9, 0.4}};
    for (const Case& c : cases) {
        // The count is the index of the last granted level, so count + 1 grants have already been
        // given. Going from four to nine sends five more.
        GrantPaused(ObjectType::ProjectileSkill, c.grants - (shots->count + 1));
        // A second of running lets shots fired at the previous level's rhythm land before the
        // record is cleared.
        Frames(60);
        enemy.hits.clear();
        Frames(240);
        ASSERT_GE(enemy.hits.size(), 3u) << c.grants;
        for (size_t i = 1; i < enemy.hits.size(); ++i)
            EXPECT_NEAR(enemy.hits[i].time - enemy.hits[i - 1].time, c.gap, 2.5 * kFrame) << c.grants;
    }
    game->isGameStart = false;
    size_t before = enemy.hits.size();
    Frames(120);
    EXPECT_EQ(enemy.hits.size(), before);
}

TEST_F(ShotFixture, ATargetThatDiedIsNeverHitAgain) {
    // A large target ends the flight at once: its death must still be seen before the hit.
    TargetEnemy& dead = Target({0, 0, 3});
    dead.Owner().SetLocalScale(glm::vec3(10.0f));
    // The enemy stays registered with no health left, so the skill has to look at its health and
    // not just at the list.
    dead.health = 0.0f;
    GrantPaused(ObjectType::ProjectileSkill);
    Frames(3);
    EXPECT_TRUE(dead.hits.empty());
    EXPECT_EQ(Waiting(ObjectType::ProjectileSkill), static_cast<size_t>(kPoolSize));

    TargetEnemy& falling = Target({0, 0, 2.5f});
    dead.Owner().SetActive(false);
    // The dead enemy was registered first, so the front entry is the one to drop.
    registry->enemies.erase(registry->enemies.begin());
    // More than one full interval of two seconds, so that at least one shot reaches the living
    // enemy and proves it can be hit.
    Frames(200);
    ASSERT_FALSE(falling.hits.empty());
    falling.hits.clear();
    shots->timer = 100.0f; // the next shot leaves now
    // This frame launches the shot. It must pass before the health drops, or the enemy would be
    // dead at launch and the flight would not be tested.
    Frames(1);
    falling.health = 0.0f; // dies in flight
    Frames(60);
    EXPECT_TRUE(falling.hits.empty());
}

TEST_F(ShotFixture, AtMaxLevelShotsSplashAndLingerOverADeadTarget) {
    TargetEnemy& target = Target({0, 0, 3});
    TargetEnemy& beside = Target({1.5f, 0, 3});
    // Both neighbours stand on the target's row, 1.5 and 3 units away, so the splash has to reach
    // the first and not the second.
    TargetEnemy& away = Target({3.0f, 0, 3});
    shots->projectileSkillSettings.AttackTimers.assign(7, 20.0f); // one shot, then one on demand
    GrantPaused(ObjectType::ProjectileSkill, 7);
    Frames(2);
    ASSERT_TRUE(shots->maxActive);
    Frames(60);
    EXPECT_EQ(target.hits.size(), 1u);
    EXPECT_EQ(beside.hits.size(), 1u);
    EXPECT_TRUE(away.hits.empty());
    EXPECT_NEAR(glm::distance(splash->Owner().Position(), target.Owner().Position()), 0.0f, 1e-4f);

    // A timer past the 20-second interval makes the next shot due on the following frame.
    shots->timer = 100.0f;
    Frames(1);
    // Killing all three leaves the shot in flight no living enemy to turn to.
    target.health = beside.health = away.health = 0.0f;
    Frames(60);
    EXPECT_EQ(Waiting(ObjectType::ProjectileSkill), static_cast<size_t>(kPoolSize - 1)) << "lingers two seconds";
    Frames(90);
    EXPECT_EQ(Waiting(ObjectType::ProjectileSkill), static_cast<size_t>(kPoolSize));
}

TEST_F(ShotFixture, AnEmptyPoolSkipsTheShotAndTheRhythmGoesOn) {
    std::vector<engine::SceneObject*> taken;
    for (int i = 0; i < kPoolSize; ++i)
        taken.push_back(pool->SpawnFromPool(ObjectType::ProjectileSkill, {}, {}));
    TargetEnemy& enemy = Target({0, 0, 2});
    GrantPaused(ObjectType::ProjectileSkill);
    Frames(10);
    EXPECT_TRUE(enemy.hits.empty());
    pool->ReturnToPool(ObjectType::ProjectileSkill, *taken[0]);
    // The missed shot isn't made up for at once: the next one is due two seconds after the grant.
    // These frames cover its flight but not the shot after it.
    Frames(150);
    EXPECT_EQ(enemy.hits.size(), 1u);
}

namespace {

// Sets up the tornado skill and lets a test place enemies on the paths of a ring before that ring
// starts, although its starting angle is random.
struct TornadoFixture : SkillFixture {
    rw::TornadoSkillController* tornados = nullptr;
    void SetUp() override {
        SkillFixture::SetUp();
        tornados = &Skill<rw::TornadoSkillController>();
        tornados->tornadoSettings = {6, 1.0f, 2.0f, 10, 4.0f, {}};
        Frames(1);
    }
    // The angle the next ring will start at, read from a copy of the world's random source.
    int NextRingAngle() const {
        // Drawing from the copy leaves the world's random source where it was, so the ring draws
        // the same number. This holds only while nothing else draws in between and the skill uses
        // the same range.
        engine::Random copy = host.random;
        return copy.Range(0, 360);
    }
    TargetEnemy& OnPath(float degrees, float distance) {
        // Angles run from +x towards +z. Values above 360 need no wrapping, because sine and
        // cosine repeat.
        float a = glm::radians(degrees);
        return Target({std::cos(a) * distance, 0, std::sin(a) * distance});
    }
};

} // namespace

TEST_F(TornadoFixture, ARingHitsEachEnemyOnItsPathsOnceAndThrowsUpTheLight) {
    items->CappedSkillPower = 20.0f;
    rw::EventManager::InvokeEvent(rw::EventTypes::SetPortalBuffs);
    // The ring has to wait under the pause until the enemies stand on its paths.
    game->isGameStart = false;
    Grant(ObjectType::TornadoSkill, 3);
    int a = NextRingAngle();
    TargetEnemy& first = OnPath(static_cast<float>(a), 3.0f);
    TargetEnemy& second = OnPath(static_cast<float>(a + 120), 4.0f);
    TargetEnemy& third = OnPath(static_cast<float>(a + 240), 5.0f);
    // Three tornados leave 120 degrees apart, so an enemy at 60 degrees stands midway between two
    // paths, about 2.6 units from either at a distance of 3.
    TargetEnemy& between = OnPath(static_cast<float>(a + 60), 3.0f);
    first.canKnockBack = true;
    game->isGameStart = true;
    // Early enough to catch the throw while its tween still runs; the hits are counted after the
    // further frames, when the ring has gone.
    Frames(30);
    EXPECT_TRUE(engine::Tweens::IsTweening(first.Owner())) << "thrown up";
    EXPECT_FALSE(engine::Tweens::IsTweening(second.Owner()));
    Frames(40);
    for (TargetEnemy* enemy : {&first, &second, &third}) {
        ASSERT_EQ(enemy->hits.size(), 1u);
        EXPECT_EQ(enemy->hits[0].value, 12.0f);
        EXPECT_EQ(enemy->hits[0].type, rw::AttackType::Default);
    }
    EXPECT_TRUE(between.hits.empty());
    EXPECT_EQ(Waiting(ObjectType::TornadoSkill), static_cast<size_t>(kPoolSize));
}

TEST_F(TornadoFixture, RingsFollowTheUncappedSpeedAndWaitForARunningChapter) {
    // An uncapped speed of 25 shortens the four-second interval to 3 s. The capped value of 80
    // would give 0.8 s.
    items->SkillSpeed = 25.0f;
    items->CappedSkillSpeed = 80.0f; // not the tornado's
    game->IsSelectedPortal = false;
    Grant(ObjectType::TornadoSkill);
    Frames(120);
    EXPECT_EQ(Waiting(ObjectType::TornadoSkill), static_cast<size_t>(kPoolSize));
    game->IsSelectedPortal = true;
    Frames(1);
    EXPECT_EQ(Waiting(ObjectType::TornadoSkill), static_cast<size_t>(kPoolSize - 1));
    double first = Now();
    Frames(90);
    EXPECT_EQ(Waiting(ObjectType::TornadoSkill), static_cast<size_t>(kPoolSize)) << "the trip is over";
    // The time limit ends the wait if no second ring comes, and the check below then fails instead
    // of the test hanging.
    while (Waiting(ObjectType::TornadoSkill) == static_cast<size_t>(kPoolSize) && Now() < first + 10.0)
        Frames(1);
    // 3 s of game time and one more frame.
    EXPECT_NEAR(Now() - first, 3.0 + kFrame, 2.5 * kFrame);
    game->isGameStart = false;
    // Ten seconds would hold three more rings if the pause didn't stop the timer.
    Frames(600);
    EXPECT_EQ(Waiting(ObjectType::TornadoSkill), static_cast<size_t>(kPoolSize));
}

TEST_F(TornadoFixture, AtMaxLevelTornadosComeBackWithoutHittingTwice) {
    game->isGameStart = false;
    Grant(ObjectType::TornadoSkill, 7);
    // The switch to max level comes with the frames after the grant, even under the pause. It has
    // to be in place before the ring leaves.
    Frames(2);
    ASSERT_TRUE(tornados->maxActive);
    int a = NextRingAngle();
    TargetEnemy& onPath = OnPath(static_cast<float>(a), 3.0f);
    game->isGameStart = true;
    Frames(65);
    EXPECT_EQ(onPath.hits.size(), 1u);
    // One tornado per grant leaves, seven in all. A ring below max level would be finished by
    // about this time.
    EXPECT_EQ(Waiting(ObjectType::TornadoSkill), static_cast<size_t>(kPoolSize - 7)) << "on the way back";
    Frames(35);
    EXPECT_EQ(onPath.hits.size(), 1u);
    EXPECT_EQ(Waiting(ObjectType::TornadoSkill), static_cast<size_t>(kPoolSize));
}

TEST_F(TornadoFixture, AnEmptyPoolSkipsThoseTornadosAndTheRingGoesOn) {
    std::vector<engine::SceneObject*> taken;
    // Leaves a single object for a ring that wants three.
    for (int i = 0; i < kPoolSize - 1; ++i)
        taken.push_back(pool->SpawnFromPool(ObjectType::TornadoSkill, {}, {}));
    game->isGameStart = false;
    Grant(ObjectType::TornadoSkill, 3);
    game->isGameStart = true;
    Frames(1);
    EXPECT_EQ(Waiting(ObjectType::TornadoSkill), 0u) << "one of three leaves";
    Frames(90);
    // The tornado that flew is back; the eleven taken above are still out.
    EXPECT_EQ(Waiting(ObjectType::TornadoSkill), 1u);
}
