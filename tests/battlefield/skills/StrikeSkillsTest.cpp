// Lightning, meteor and nova skills in a scene with enemies: each strikes at its level's interval
// (capped or uncapped speed as each takes it), stops as its pause rules say, reaches its max form,
// uses the last interval past the end of its timers and hands every pooled effect back.
#include "SkillFixture.h"

#include "battlefield/skills/LightningSkillController.h"
#include "battlefield/skills/MeteorSkillController.h"
#include "battlefield/skills/NovaSkillController.h"

using namespace skilltest;
using rw::ObjectType;

namespace {

// Lets lightning, meteors and novas strike recording enemies and compares the times, values and
// types of the hits with the settings. A typical test sets speed and power, grants levels, steps
// enough frames for several intervals and reads the records, often clearing them first so that
// strikes from an earlier level don't count. Full pools at the end show that the effects have been
// handed back. The timers hold one interval per level, from the first to the seventh.
const std::vector<float> kTimers{2.0f, 1.8f, 1.6f, 1.4f, 1.2f, 1.0f, 0.8f};

// Seconds between consecutive hits of a record.
std::vector<double> Gaps(const std::vector<Hit>& hits) {
    std::vector<double> gaps;
    // Starting at the second hit leaves the result empty for a record of none or one. Callers
    // therefore check the number of hits first, since a loop over no gaps would pass unnoticed.
    for (size_t i = 1; i < hits.size(); ++i)
        gaps.push_back(hits[i].time - hits[i - 1].time);
    return gaps;
}

// Puts the lightning skill in the scene with one interval per level and a base damage of 10, which
// the power of 20 used below raises to 12.
struct LightningFixture : SkillFixture {
    rw::LightningSkillController* lightning = nullptr;
    void SetUp() override {
        SkillFixture::SetUp();
        lightning = &Skill<rw::LightningSkillController>();
        lightning->lightningSettings = {rw::AttackType::Electric, 0.5f, kTimers, 10, 8.0f, {}};
        Frames(1);
    }
};

} // namespace

TEST_F(LightningFixture, StrikesAtEachLevelsShortenedIntervalWhileRunning) {
    struct Case {
        int grants;
        double gap;
    };
    // Capped speed 25: level 1 every 1.5 s, level 4 every 1.05 s; at max the effect's stay adds 0.5 s.
    const Case cases[] = {{1, 1.5}, {4, 1.05}, {7, 0.6 + 0.5}, {9, 0.6 + 0.5}};
    items->CappedSkillSpeed = 25.0f;
    items->CappedSkillPower = 20.0f;
    // Power is taken over at this event, so it has to follow the assignment above.
    rw::EventManager::InvokeEvent(rw::EventTypes::SetPortalBuffs);
    for (const Case& c : cases) {
        TargetEnemy& enemy = Target({2, 0, 0});
        // Brings the total up to the case's number: the count is the index of the last level, so
        // after one grant it is 0 and the case of four sends three more.
        GrantPaused(ObjectType::ElectricSkill, c.grants - (lightning->count + 1));
        Frames(1); // the max-level check of the last grant
        enemy.hits.clear();
        // Five seconds hold at least three strikes even at the longest interval of 1.5 s.
        Frames(300);
        ASSERT_GE(enemy.hits.size(), 3u) << c.grants;
        for (double gap : Gaps(enemy.hits))
            EXPECT_NEAR(gap, c.gap, 2.5 * kFrame) << c.grants << " grants";
        EXPECT_EQ(enemy.hits.back().value, 12.0f);
        enemy.health = 0.0f; // out of the way of the next case
    }
    // With the last enemy dead nothing new is struck, so the effects still out have time to
    // return.
    Frames(90);
    EXPECT_EQ(Waiting(ObjectType::ElectricSkill), static_cast<size_t>(kPoolSize));
}

TEST_F(LightningFixture, ThePauseStopsTheTimerAndNoEnemyNoStrike) {
    GrantPaused(ObjectType::ElectricSkill);
    game->isGameStart = false;
    Frames(60);
    EXPECT_EQ(Waiting(ObjectType::ElectricSkill), static_cast<size_t>(kPoolSize)) << "nobody near: no strike";
    TargetEnemy& enemy = Target({3, 0, 0});
    // Longer than the two-second interval, so a timer running under the pause would have let a
    // strike through.
    Frames(300);
    EXPECT_TRUE(enemy.hits.empty()) << "paused";
    game->isGameStart = true;
    Frames(1);
    EXPECT_EQ(enemy.hits.size(), 1u) << "the first strike comes on the first running frame";
}

TEST_F(LightningFixture, AtMaxLevelTheStrikeHitsAroundItsTarget) {
    TargetEnemy& struck = Target({4, 0, 0});
    // Both neighbours are farther than 4.1 from the squad, at about 4.4 and 4.7, so they can only
    // be hit through `struck`. They stand 1.9 and 2.5 units from it, on either side of the
    // strike's reach.
    TargetEnemy& near = Target({4, 0, 1.9f});
    TargetEnemy& far = Target({4, 0, 2.5f});
    lightning->lightningSettings.DamageRadius = 4.1f; // only `struck` can be picked
    GrantPaused(ObjectType::ElectricSkill, 7);
    Frames(2);
    ASSERT_TRUE(lightning->maxActive);
    EXPECT_EQ(struck.hits.size(), 1u);
    EXPECT_EQ(near.hits.size(), 1u);
    EXPECT_TRUE(far.hits.empty());
}

TEST_F(LightningFixture, TheEighthGrantTurnsStrikesIntoTheMaxFormFromTheNextOn) {
    AddCard(ObjectType::ElectricSkill, 9); // the card does not switch the mode
    TargetEnemy& struck = Target({4, 0, 0});
    // About 4.27 units from the squad and so never picked itself; a hit here can only come from
    // the area of a max strike.
    TargetEnemy& near = Target({4, 0, 1.5f});
    lightning->lightningSettings.DamageRadius = 4.1f; // only `struck` can be picked
    GrantPaused(ObjectType::ElectricSkill, 8);
    Frames(2);
    EXPECT_EQ(struck.hits.size(), 1u);
    // The first strike after the grants is still the plain one, although the skill already reports
    // max level on the next line.
    EXPECT_TRUE(near.hits.empty());
    EXPECT_TRUE(lightning->maxActive);
    // Long enough for the next strike at the last interval of 0.8 s, and too short for another
    // after it, since a max strike adds its 0.5 s stay.
    Frames(120);
    EXPECT_EQ(near.hits.size(), 1u);
}

TEST_F(LightningFixture, ARestartDuringTheMaxWaitStillReturnsTheEffect) {
    Target({2, 0, 0});
    GrantPaused(ObjectType::ElectricSkill, 7);
    Frames(3); // a max-level strike: the routine now waits with the effect out
    ASSERT_EQ(Waiting(ObjectType::ElectricSkill), static_cast<size_t>(kPoolSize - 1));
    // This grant restarts the routine in the middle of its wait. The effect already out must come
    // back all the same.
    Grant(ObjectType::ElectricSkill);
    // The pause keeps new strikes from taking objects out of the pool while the returns are
    // awaited.
    game->isGameStart = false;
    Frames(90);
    EXPECT_EQ(Waiting(ObjectType::ElectricSkill), static_cast<size_t>(kPoolSize));
}

TEST_F(LightningFixture, AnEmptyPoolStillStrikes) {
    // With every effect object taken, the strike has nothing to show; its damage must not depend
    // on that.
    for (int i = 0; i < kPoolSize; ++i)
        pool->SpawnFromPool(ObjectType::ElectricSkill, {}, {});
    TargetEnemy& enemy = Target({2, 0, 0});
    GrantPaused(ObjectType::ElectricSkill);
    Frames(2);
    EXPECT_EQ(enemy.hits.size(), 1u);
}

namespace {

// Sets up meteors that fall straight onto the squad, so an enemy near the origin is hit without
// any chance involved.
struct MeteorFixture : SkillFixture {
    rw::MeteorSkillController* meteors = nullptr;
    void SetUp() override {
        SkillFixture::SetUp();
        meteors = &Skill<rw::MeteorSkillController>();
        // No scatter: each meteor lands on the squad; a long interval keeps one in the air.
        meteors->meteorSettings = {std::vector<float>(7, 20.0f), 0.0f, 40, 3.0f, 1.0f, 20, 2, 1.0f, {}};
        Frames(1);
    }
    std::vector<Hit> Falls(const TargetEnemy& enemy) const {
        std::vector<Hit> falls;
        // A landing hit comes with no duration and a burn tick with one above 0, which is how the
        // tests tell them apart in the same record.
        for (const Hit& hit : enemy.hits)
            if (hit.duration == 0.0f) falls.push_back(hit);
        return falls;
    }
};

} // namespace

TEST_F(MeteorFixture, AMeteorLandsHitsThenBurnsUntilItsLifetimeEnds) {
    items->CappedSkillPower = 10.0f;
    rw::EventManager::InvokeEvent(rw::EventTypes::SetPortalBuffs);
    TargetEnemy& enemy = Target({0.5f, 0, 0});
    GrantPaused(ObjectType::MeteorSkill);
    double launched = Now();
    // The fall takes one second, so 70 frames include the landing with a few frames to spare.
    Frames(70);
    std::vector<Hit> falls = Falls(enemy);
    ASSERT_EQ(falls.size(), 1u);
    EXPECT_NEAR(falls[0].time - launched, 1.0, 3 * kFrame);
    // Landing damage of 20 with a power of 10 gives 22.
    EXPECT_EQ(falls[0].value, 22.0f);
    EXPECT_EQ(falls[0].type, rw::AttackType::Fire);
    Frames(130);
    // What is left after taking away the single landing hit are the burn ticks. Their number may
    // differ by one, depending on the frame in which the last tick and the end of the lifetime
    // fall.
    size_t burns = enemy.hits.size() - 1;
    EXPECT_GE(burns, 4u);
    EXPECT_LE(burns, 5u);
    for (const Hit& hit : enemy.hits)
        if (hit.duration > 0.0f) {
            EXPECT_EQ(hit.value, 2.0f) << "burns carry no skill power";
        }
    EXPECT_EQ(Waiting(ObjectType::MeteorSkill), static_cast<size_t>(kPoolSize));
}

TEST_F(MeteorFixture, EachLevelWaitsItsShortenedIntervalPastTheEndTheLast) {
    meteors->meteorSettings.AttackTimers = kTimers;
    items->CappedSkillSpeed = 20.0f;
    items->SkillSpeed = 60.0f; // not the meteor's
    struct Case {
        int grants;
        float interval;
    };
    // A capped speed of 20 takes a fifth off: 2.0 becomes 1.6, 1.4 becomes 1.12, and past the end
    // the last entry, 0.8, becomes 0.64. The uncapped 60 would give 0.8 for the first.
    const Case cases[] = {{1, 1.6f}, {4, 1.12f}, {9, 0.64f}};
    for (const Case& c : cases) {
        Grant(ObjectType::MeteorSkill, c.grants - (meteors->count + 1));
        Frames(1); // the restarted routine drops a meteor and sets the level's interval
        // The timer may already have lost one frame by now, hence the tolerance of a frame and a
        // rounding margin.
        EXPECT_NEAR(meteors->timer, c.interval, kFrame + 1e-4f) << c.grants;
    }
}

TEST_F(MeteorFixture, MeteorsWaitForARunningChapter) {
    GrantPaused(ObjectType::MeteorSkill);
    game->IsSelectedPortal = false;
    Frames(60);
    EXPECT_EQ(Waiting(ObjectType::MeteorSkill), static_cast<size_t>(kPoolSize));
    game->IsSelectedPortal = true;
    // The two conditions change places here: first the portal was missing, now the run is paused.
    // Each one alone has to hold the meteors back.
    game->isGameStart = false;
    Frames(60);
    EXPECT_EQ(Waiting(ObjectType::MeteorSkill), static_cast<size_t>(kPoolSize));
    game->isGameStart = true;
    Frames(1);
    // The drop was due all along, so it comes on the first frame on which both conditions are met.
    EXPECT_EQ(Waiting(ObjectType::MeteorSkill), static_cast<size_t>(kPoolSize - 1));
}

TEST_F(MeteorFixture, AMaxVolleyDropsThreeSmallerMeteorsRoundTheFirst) {
    TargetEnemy& aside = Target({2.0f, 0, 0}); // beyond the first meteor, under a small one
    // Six grants stay one below max level, so only the main meteor falls and the enemy two units
    // away is out of its reach.
    GrantPaused(ObjectType::MeteorSkill, 6);
    Frames(70);
    EXPECT_TRUE(Falls(aside).empty());
    GrantPaused(ObjectType::MeteorSkill); // the restart drops the next meteor, now with its volley
    Frames(3 * 60);
    ASSERT_TRUE(meteors->maxActive);
    // One hit, although three small meteors fell: they land round the first one, and just one of
    // them comes down near this enemy.
    EXPECT_EQ(Falls(aside).size(), 1u);
    // Eight seconds after the restart, the volley has burnt out and the 20-second interval has not
    // yet sent another, so the pool is full.
    Frames(5 * 60);
    EXPECT_EQ(Waiting(ObjectType::MeteorSkill), static_cast<size_t>(kPoolSize));
}

TEST_F(MeteorFixture, AMeteorWhoseLifetimeEndsInTheAirNeverLands) {
    // Half the one-second fall: the meteor goes back to the pool in the air, with the enemy
    // standing right where it would have landed.
    meteors->meteorSettings.DestroyTime = 0.5f;
    TargetEnemy& enemy = Target({0, 0, 0});
    GrantPaused(ObjectType::MeteorSkill);
    Frames(150);
    EXPECT_TRUE(Falls(enemy).empty());
    EXPECT_EQ(Waiting(ObjectType::MeteorSkill), static_cast<size_t>(kPoolSize));
}

namespace {

// Sets up the nova with a reach of 4 and a child object for its look, which the skill scales to
// that reach.
struct NovaFixture : SkillFixture {
    rw::NovaSkillController* nova = nullptr;
    void SetUp() override {
        SkillFixture::SetUp();
        nova = &Skill<rw::NovaSkillController>();
        nova->novaSettings = {kTimers, 10, rw::AttackType::Default, 4.0f, {}};
        nova->novaParent = world->CreateObject("NovaLook", &nova->Owner());
        Frames(1);
    }
};

} // namespace

TEST_F(NovaFixture, NovasFollowTheUncappedSpeedAndHitEveryoneInReach) {
    items->SkillSpeed = 50.0f;
    items->CappedSkillSpeed = 20.0f;
    TargetEnemy& inside = Target({3.9f, 0, 0});
    // The near edge of this enemy's footprint is at 3.7, inside the reach of 4, but its position
    // at 4.2 is not, and no hit is expected.
    TargetEnemy& outside = Target({0, 0, 4.2f});
    GrantPaused(ObjectType::BombSkill);
    // The scale is set by the grant itself, as no frame has run since.
    EXPECT_EQ(nova->novaParent->LocalScale(), glm::vec3(4.0f));
    Frames(300);
    ASSERT_GE(inside.hits.size(), 4u);
    // An uncapped speed of 50 halves 2.0 to 1.0 s, and each burst adds 0.2 s to the cycle. The
    // capped 20 would give 1.6 s before that addition.
    for (double gap : Gaps(inside.hits))
        EXPECT_NEAR(gap, 1.0 + 0.2, 2.5 * kFrame);
    EXPECT_EQ(inside.hits[0].type, rw::AttackType::Default);
    EXPECT_EQ(inside.hits[0].duration, 1.5f);
    EXPECT_TRUE(outside.hits.empty());
}

TEST_F(NovaFixture, WithSpeedANovaBurstsUnderThePauseOnceThenWaits) {
    items->SkillSpeed = 50.0f;
    TargetEnemy& enemy = Target({1, 0, 0});
    game->isGameStart = false;
    Grant(ObjectType::BombSkill);
    // Ten seconds under the pause bring the one burst started by the grant and no other.
    Frames(600);
    EXPECT_EQ(enemy.hits.size(), 1u);
    game->isGameStart = true;
    game->IsSelectedPortal = false;
    Frames(300);
    EXPECT_EQ(enemy.hits.size(), 1u) << "no counting between a won chapter and the next portal";
}

TEST_F(NovaFixture, EachLevelAndTheMaxStun) {
    TargetEnemy& enemy = Target({1, 0, 0});
    struct Case {
        int grants;
        double gap;
        rw::AttackType type;
    };
    // Without speed the gaps are the plain timers plus the 0.2 s of a burst. From the seventh
    // grant the interval stays at 0.8 s, and the eighth changes only the attack type.
    const Case cases[] = {{1, 2.0, rw::AttackType::Default},
                          {4, 1.4, rw::AttackType::Default},
                          {7, 0.8, rw::AttackType::Default},
                          {8, 0.8, rw::AttackType::Stun},
                          {9, 0.8, rw::AttackType::Stun}};
    AddCard(ObjectType::BombSkill, 9); // only the eighth grant switches the max form on
    for (const Case& c : cases) {
        GrantPaused(ObjectType::BombSkill, c.grants - (nova->count + 1));
        // Lets the burst set off by the grant pass, together with the change of form, so that the
        // cleared record holds regular bursts of this level only.
        Frames(30);
        enemy.hits.clear();
        Frames(400);
        ASSERT_GE(enemy.hits.size(), 2u) << c.grants;
        for (double gap : Gaps(enemy.hits))
            EXPECT_NEAR(gap, c.gap + 0.2, 2.5 * kFrame) << c.grants;
        EXPECT_EQ(enemy.hits.back().type, c.type) << c.grants;
    }
}

TEST_F(NovaFixture, AnAreaHitSparesEnemiesKilledEarlierInTheSameBurst) {
    // Registered first, so that the burst reaches it before the other two.
    TargetEnemy& boss = Target({1, 0, 0});
    TargetEnemy& minion = Target({0, 0, 1});
    TargetEnemy& other = Target({-1, 0, 0});
    // The boss's death wins the chapter, which kills everything else on the field.
    boss.afterHit = [&] { minion.health = other.health = 0.0f; };
    GrantPaused(ObjectType::BombSkill);
    Frames(20);
    EXPECT_EQ(boss.hits.size(), 1u);
    EXPECT_TRUE(minion.hits.empty());
    EXPECT_TRUE(other.hits.empty());
}

TEST_F(MeteorFixture, AnEmptyPoolSkipsTheMeteorAndTheRhythmGoesOn) {
    meteors->meteorSettings.AttackTimers.assign(7, 1.0f);
    std::vector<engine::SceneObject*> taken;
    for (int i = 0; i < kPoolSize; ++i)
        taken.push_back(pool->SpawnFromPool(ObjectType::MeteorSkill, {0, 50, 0}, {}));
    TargetEnemy& enemy = Target({0, 0, 0});
    GrantPaused(ObjectType::MeteorSkill);
    Frames(30);
    EXPECT_TRUE(enemy.hits.empty());
    for (engine::SceneObject* meteor : taken)
        pool->ReturnToPool(ObjectType::MeteorSkill, *meteor);
    // The next drop is due one second after the grant and falls for another second. It lands about
    // 120 frames after the grant, within the 150 stepped here in all.
    Frames(120);
    EXPECT_FALSE(enemy.hits.empty()) << "the next interval drops a meteor";
}
