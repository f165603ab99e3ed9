// The flame skill burns and cools by its level's cool-down, ignores the pause and skill power, and
// leaves the joystick for its carrier at max level; the blade ring lays out its blades, hits an
// enemy once a second with skill power, stops while paused and doubles at max level.
#include "SkillFixture.h"

#include "battlefield/skills/FireSkillController.h"
#include "battlefield/skills/HelesonSkillController.h"
#include "core/events/Vector2Args.h"

#include <cmath>

using namespace skilltest;
using rw::ObjectType;

namespace {

// Runs the flame and the blade ring in the shared battle scene, stepping the world frame by frame
// and reading results from the enemies' hit records and the scene objects. Each fixture hangs its
// skill under the squad circle, gives it fixed settings and the child objects it works on, and
// steps one frame before a test sends anything. Grants and stick input then arrive as events. The
// base SetUp has to run first, because it sets up the circle, the pool and the run manager that
// the skills and tests use.
struct FlameFixture : SkillFixture {
    rw::FireSkillController* flame = nullptr;
    engine::SceneObject* carrier = nullptr;

    void SetUp() override {
        SkillFixture::SetUp();
        flame = &Skill<rw::FireSkillController>();
        flame->fireSettings.Damage = 10;
        flame->fireSettings.DamageRadius = 1.5f;
        flame->fireSettings.AttackTime = 1.0f;
        flame->fireSettings.CoolDownTimes = {3.0f, 2.7f, 2.4f, 2.1f, 1.8f, 1.5f, 1.2f};
        engine::SceneObject& owner = flame->Owner();
        flame->fire = world->CreateObject("Flame", &owner);
        // The flame starts unlit so that Cycle and the tests can tell the first lighting from the
        // starting state.
        flame->fire->SetActive(false);
        flame->attackPosition = world->CreateObject("Aim", flame->fire.Get());
        // The aim point sits two units in front of the flame, the same offset at which the pause
        // test places its enemy.
        flame->attackPosition->SetLocalPosition({0, 0, 2});
        carrier = &world->CreateObject("Carrier", &owner);
        flame->rotationParent = *carrier;
        Frames(1);
    }

    // Seconds from one lighting of the flame to the next.
    double Cycle() {
        // Waits until the flame is lit, notes the time, then waits until it goes out again.
        // Leaving it unlit lets the next call wait for a new lighting instead of seeing the same
        // burn twice.
        auto litAt = [&] {
            while (!flame->fire->ActiveSelf())
                Frames(1);
            double at = Now();
            while (flame->fire->ActiveSelf())
                Frames(1);
            return at;
        };
        double first = litAt();
        return litAt() - first;
    }
};

} // namespace

TEST_F(FlameFixture, AGrantUnderThePauseLightsAndHitsAtOnce) {
    TargetEnemy& enemy = Target({0, 0, 2});
    items->CappedSkillPower = 50.0f; // the flame ignores it
    game->isGameStart = false;
    Grant(ObjectType::FireSkill);
    // No frame has run since the grant, so this hit comes from inside the event call itself.
    ASSERT_EQ(enemy.hits.size(), 1u);
    EXPECT_TRUE(flame->fire->ActiveSelf());
    // Skill power of 50 would turn 10 into 15; the hit carries the plain setting.
    EXPECT_EQ(enemy.hits[0].value, 10.0f);
    // Still paused: it burns for its second and ticks every fifth of a second.
    Frames(57);
    // Ticks at 0, 0.2, 0.4, 0.6 and 0.8 seconds make five, and 57 frames stop just short of the
    // end of the burn.
    EXPECT_EQ(enemy.hits.size(), 5u);
    Frames(6);
    EXPECT_FALSE(flame->fire->ActiveSelf());
    for (size_t i = 1; i < enemy.hits.size(); ++i)
        EXPECT_NEAR(enemy.hits[i].time - enemy.hits[i - 1].time, 0.2, 2 * kFrame);
}

TEST_F(FlameFixture, EachLevelCoolsForItsEntryShortenedByCappedSpeed) {
    struct Case {
        int grants;
        float cappedSpeed;
        double cooling;
    };
    // Four grants use index 3, so 2.1 s. Seven use the last entry, 1.2 s, which a capped speed of
    // 50 halves to 0.6 s. Ten run past the end and stay on 1.2 s.
    const Case cases[] = {{1, 0.0f, 3.0}, {4, 0.0f, 2.1}, {7, 50.0f, 0.6}, {10, 0.0f, 1.2}};
    for (const Case& c : cases) {
        items->CappedSkillSpeed = c.cappedSpeed;
        Grant(ObjectType::FireSkill, c.grants);
        // A cycle is the one-second burn plus the cooling time. The flame changes only on whole
        // frames, hence the tolerance.
        EXPECT_NEAR(Cycle(), 1.0 + c.cooling, 3 * kFrame) << c.grants << " grants";
        EXPECT_LE(flame->count, 6) << "the level index stops at the last entry";
        // The cases share one skill, so it goes back to -1, the count before any grant. That is
        // why each case can send its full number of grants.
        flame->count = -1;
        // The old routine must end here, or it could light the flame during the next case's
        // measurement.
        flame->StopAllRoutines();
        flame->fire->SetActive(false);
    }
}

TEST_F(FlameFixture, AtMaxLevelTheCarrierTakesTheFlameAtTheNextHold) {
    Grant(ObjectType::FireSkill);
    rw::EventManager::InvokeEvent(rw::EventTypes::OnInputHold, rw::Vector2Args(1.0f, 0.0f));
    EXPECT_NEAR(flame->Owner().Forward().x, 1.0f, 1e-4f) << "below max level the flame aims with the stick";
    rw::EventManager::InvokeEvent(rw::EventTypes::OnInputHold, rw::Vector2Args(0.0f, 0.0f));
    EXPECT_NEAR(flame->Owner().Forward().x, 1.0f, 1e-4f) << "a stick at rest keeps the aim";

    // Six more grants after the first make seven, the card's max level.
    Grant(ObjectType::FireSkill, 6);
    Frames(2);
    ASSERT_TRUE(flame->maxActive);
    // The world position is kept because the next hold changes the parent, and the flame must not
    // jump when its local frame changes.
    glm::vec3 placed = flame->fire->Position();
    rw::EventManager::InvokeEvent(rw::EventTypes::OnInputHold, rw::Vector2Args(0.0f, 1.0f));
    EXPECT_EQ(flame->fire->Parent(), carrier);
    EXPECT_NEAR(glm::distance(flame->fire->Position(), placed), 0.0f, 1e-4f);
    // Following the stick to (0, 1) would have brought x down to 0.
    EXPECT_NEAR(flame->Owner().Forward().x, 1.0f, 1e-4f) << "at max level the stick turns nothing";
}

namespace {

// Holds a ring whose parent object has no lap tween; the lap test builds a second skill for that.
// Blade positions are read in local space, so they don't depend on how the parent is turned.
struct BladeFixture : SkillFixture {
    rw::HelesonSkillController* ring = nullptr;

    void SetUp() override {
        SkillFixture::SetUp();
        ring = &Skill<rw::HelesonSkillController>();
        ring->helesonSettings.Damage = 10;
        ring->helesonSettings.DamageRadius = 1.0f;
        ring->helesonSettings.LapTime = 2.0f;
        ring->helesonParent = world->CreateObject("Ring", &ring->Owner());
        Frames(1);
    }
    float AngleOf(size_t blade) const {
        glm::vec3 p = ring->helesons[blade]->LocalPosition();
        float degrees = glm::degrees(std::atan2(p.z, p.x));
        // atan2 gives -180 to 180 degrees, so a blade at 240 comes back as -120 and is shifted up
        // by a full turn. The small margin keeps a blade at 0 with a rounding error from reading
        // as almost 360.
        return degrees < -0.01f ? degrees + 360.0f : degrees;
    }
};

} // namespace

TEST_F(BladeFixture, BladesStandEvenlyOnTheCircleOfTheLastGrant) {
    Grant(ObjectType::HelesonSkill, 3);
    ASSERT_EQ(ring->helesons.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_NEAR(AngleOf(i), 120.0f * static_cast<float>(i), 1e-3f);
        EXPECT_NEAR(glm::length(ring->helesons[i]->LocalPosition()), kCircleRadius, 1e-4f);
    }
    squad->CircleAreaController->radius = 5.0f; // a wider circle moves nothing until the next grant
    EXPECT_NEAR(glm::length(ring->helesons[0]->LocalPosition()), kCircleRadius, 1e-4f);
    // The fourth grant lays out the whole ring again: the three older blades move to 90-degree
    // steps and to the new radius as well.
    Grant(ObjectType::HelesonSkill);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(AngleOf(i), 90.0f * static_cast<float>(i), 1e-3f);
        EXPECT_NEAR(glm::length(ring->helesons[i]->LocalPosition()), 5.0f, 1e-4f);
    }
}

TEST_F(BladeFixture, AnEnemyTakesOneHitASecondWithSkillPowerAndNoneWhilePaused) {
    items->CappedSkillPower = 20.0f;
    // The skill takes over the changed power at this event; 10 damage with 20 power then gives 12.
    rw::EventManager::InvokeEvent(rw::EventTypes::SetPortalBuffs);
    TargetEnemy& enemy = Target({kCircleRadius, 0, 0.5f});
    Grant(ObjectType::HelesonSkill);
    Grant(ObjectType::HelesonSkill); // the second blade stands across the circle
    // Put both blades on the enemy: still one hit per second from the whole ring.
    ring->helesons[1]->SetLocalPosition({kCircleRadius, 0, 0});
    // Just over three seconds: hits at about 0, 1, 2 and 3 seconds make four.
    Frames(181);
    ASSERT_EQ(enemy.hits.size(), 4u);
    for (const Hit& hit : enemy.hits)
        EXPECT_EQ(hit.value, 12.0f);
    for (size_t i = 1; i < enemy.hits.size(); ++i)
        EXPECT_GE(enemy.hits[i].time - enemy.hits[i - 1].time, 1.0 - 1e-6);
    game->isGameStart = false;
    Frames(120);
    EXPECT_EQ(enemy.hits.size(), 4u);
}

TEST_F(BladeFixture, AtMaxLevelBladesDoubleInSizeAndReach) {
    // The first blade stands at angle 0 on the circle, 1.5 units from this enemy. That is outside
    // the damage radius of 1 and inside the doubled radius of 2.
    TargetEnemy& beyond = Target({kCircleRadius + 1.5f, 0, 0});
    Grant(ObjectType::HelesonSkill, 6);
    Frames(30);
    EXPECT_TRUE(beyond.hits.empty());
    Grant(ObjectType::HelesonSkill);
    Frames(2);
    ASSERT_TRUE(ring->maxActive);
    EXPECT_EQ(ring->helesons[0]->LocalScale(), glm::vec3(2.0f));
    // Half a second is less than the one-second gap between hits on the same enemy, so exactly one
    // hit is expected.
    Frames(30);
    EXPECT_EQ(beyond.hits.size(), 1u);
}

TEST_F(BladeFixture, TheLapTweenTurnsTheRingOncePerLap) {
    // The fixture's own ring has already had its first frame. A new skill can be given its tween
    // before it starts.
    auto& turning = Skill<rw::HelesonSkillController>();
    turning.helesonSettings.LapTime = 2.0f;
    turning.helesonParent = world->CreateObject("TurningRing", &turning.Owner());
    auto& lap = turning.helesonParent->AddComponent<engine::TweenPlayer>();
    lap.recipe = [](engine::SceneObject& o, float seconds) -> engine::Tween {
        // Beyond360 makes this a full turn; a plain rotation to 360 degrees would end where it
        // began and need not move.
        return engine::Tweens::LocalRotate(o, {0, 360, 0}, seconds, engine::RotateMode::Beyond360);
    };
    lap.duration = 0.5f; // authored with another length: the skill sets its own lap
    lap.loopType = engine::LoopType::Restart;
    lap.ease = engine::Ease::Linear;
    turning.lapTween = lap;
    // Half a second of a two-second lap is 90 degrees, which turns forward from +z to +x. With the
    // authored 0.5 s the ring would already be back at the start.
    Frames(31);
    glm::vec3 forward = turning.helesonParent->Forward();
    EXPECT_NEAR(forward.x, 1.0f, 0.05f) << "a quarter turn after half a second";
    Frames(90);
    forward = turning.helesonParent->Forward();
    EXPECT_NEAR(forward.z, 1.0f, 0.05f) << "back to the start after a full lap";
}

TEST_F(BladeFixture, AnEmptyPoolGivesNoBladeAndBreaksNothing) {
    std::vector<engine::SceneObject*> taken;
    for (int i = 0; i < kPoolSize; ++i)
        taken.push_back(pool->SpawnFromPool(ObjectType::HelesonSkill, {}, {}));
    Grant(ObjectType::HelesonSkill);
    Frames(5);
    // A failed spawn must not leave an empty entry in the list, since the layout and the hit check
    // work on its blades.
    EXPECT_TRUE(ring->helesons.empty());
}
