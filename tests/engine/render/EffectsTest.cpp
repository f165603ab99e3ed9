// Particles and trails move without any renderer: durations, bursts, children and recorded points.
#include "engine/platform/Host.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives particle systems and trails by stepping a World by hand and checks counts, play state and
// positions after chosen spans. The fixture gives each test a new world with one empty scene, Run
// turns seconds into frames of this length, and Burst prepares a system whose only source is one
// burst. Tests change the returned settings before calling Play, and simulated time moves only
// through Step or Run.
constexpr float kFrame = 1.0f / 60.0f;

struct EffectsFixture : ::testing::Test {
    // The world is built on this host, so the host is declared first and destroyed last.
    Host host;
    std::unique_ptr<World> world;
    void SetUp() override {
        world = std::make_unique<World>(host);
        world->RegisterScene("S", [](Scene&) {});
        world->LoadSceneNow("S");
    }
    // The span is rounded up to whole frames, and float rounding in the sum can add one more, so
    // callers leave a margin or a tolerance.
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += kFrame)
            world->Step(kFrame);
    }
    // Awake play is off so that the cycle begins at the test's own Play call, and the rate is zero
    // so that the count is exactly the burst.
    ParticleSystem& Burst(SceneObject& o, int count, float lifetime) {
        auto& ps = o.AddComponent<ParticleSystem>();
        ps.main.playOnAwake = false;
        ps.main.duration = 0.5f;
        ps.main.startLifetime = lifetime;
        ps.emission.rateOverTime = 0.0f;
        ps.emission.bursts = {{0.0f, count}};
        return ps;
    }
};

TEST_F(EffectsFixture, BurstPlaysOnceAndDiesAfterDurationAndLifetime) {
    SceneObject& o = world->CreateObject("fx");
    ParticleSystem& ps = Burst(o, 12, 1.0f);
    ps.Play();
    // A burst at time 0 comes out inside Play itself, before any step.
    EXPECT_EQ(ps.ParticleCount(), 12);
    Run(0.6f);
    EXPECT_FALSE(ps.IsPlaying()); // the half-second cycle is over
    EXPECT_TRUE(ps.IsAlive());    // its particles are still in flight
    EXPECT_EQ(ps.ParticleCount(), 12);
    // About 1.1 seconds in all, past the one-second lifetime of particles born at time 0.
    Run(0.5f);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(EffectsFixture, RateEmitsPerSecondAndLoopingRefiresBursts) {
    SceneObject& o = world->CreateObject("fx");
    ParticleSystem& ps = Burst(o, 5, 10.0f);
    // With ten-second lifetimes nothing dies during the run, so the count is everything emitted.
    // The tolerance of 2 covers rounding of the rate but not a missing burst of 5.
    ps.main.looping = true;
    ps.emission.rateOverTime = 20.0f;
    ps.Play();
    Run(1.0f);
    // 20 a second for a second, plus the burst at each cycle's start (0, 0.5, 1.0).
    EXPECT_NEAR(ps.ParticleCount(), 20 + 15, 2);
    EXPECT_TRUE(ps.IsPlaying());
}

TEST_F(EffectsFixture, StartDelayAndPauseHoldTheCycle) {
    SceneObject& o = world->CreateObject("fx");
    ParticleSystem& ps = Burst(o, 3, 1.0f);
    ps.main.startDelay = 0.3f;
    ps.Play();
    EXPECT_EQ(ps.ParticleCount(), 0);
    Run(0.35f);
    EXPECT_EQ(ps.ParticleCount(), 3);
    ps.Pause();
    // Two seconds is twice the lifetime, so an unchanged count shows that ages stand still too.
    Run(2.0f);
    EXPECT_EQ(ps.ParticleCount(), 3);
    ps.Play();
    Run(1.1f);
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(EffectsFixture, ChildrenPlayStopAndClearWithTheirParent) {
    SceneObject& parent = world->CreateObject("fx");
    SceneObject& child = world->CreateObject("spark", &parent);
    ParticleSystem& outer = Burst(parent, 2, 5.0f);
    ParticleSystem& inner = Burst(child, 4, 5.0f);
    outer.Play();
    EXPECT_TRUE(inner.IsPlaying());
    EXPECT_EQ(inner.ParticleCount(), 4);
    outer.Clear();
    EXPECT_EQ(inner.ParticleCount(), 0);
    inner.Play(false);
    // Stopping the parent also reaches a child that was started by its own call.
    outer.Stop();
    EXPECT_FALSE(inner.IsPlaying());
}

TEST_F(EffectsFixture, WorldSpaceParticlesStayBehindAMovingEmitter) {
    SceneObject& o = world->CreateObject("fx");
    ParticleSystem& ps = Burst(o, 1, 5.0f);
    // No speed and no radius pin the particle to its birth point, so a change in x can come only
    // from the emitter.
    ps.main.startSpeed = 0.0f;
    ps.shape.radius = 0.0f;
    ps.Play();
    o.SetPosition({10, 0, 0});
    world->Step(kFrame);
    EXPECT_NEAR(ps.WorldPosition(ps.Particles()[0]).x, 0.0f, 1e-4f);
    ps.Clear();
    ps.main.simulationSpace = SimulationSpace::Local;
    // Born at the emitter's x of 10 with no offset, the local particle reads 20 as soon as the
    // emitter moves, without a step.
    ps.Emit(1);
    o.SetPosition({20, 0, 0});
    EXPECT_NEAR(ps.WorldPosition(ps.Particles()[0]).x, 20.0f, 1e-4f);
}

TEST_F(EffectsFixture, PlayOnAwakeStartsAtTheFirstStepWithTheSettingsMadeAfterAdding) {
    SceneObject& o = world->CreateObject("fx");
    auto& ps = o.AddComponent<ParticleSystem>();
    ps.emission.rateOverTime = 0.0f;
    ps.emission.bursts = {{0.0f, 7}};
    EXPECT_FALSE(ps.IsPlaying());
    world->Step(kFrame);
    EXPECT_TRUE(ps.IsPlaying());
    EXPECT_EQ(ps.ParticleCount(), 7);
    o.SetActive(false); // a pooled effect leaves nothing behind
    EXPECT_FALSE(ps.IsAlive());
}

TEST_F(EffectsFixture, TrailRecordsSpacedPointsAndForgetsOldOnes) {
    SceneObject& o = world->CreateObject("trail");
    auto& trail = o.AddComponent<TrailRenderer>();
    trail.time = 0.5f;
    trail.minVertexDistance = 0.5f;
    for (int i = 0; i < 30; ++i) {
        // Points fall at x = 0, 0.6, 1.2 and so on to 5.4, which makes ten; the last position,
        // 5.8, is only 0.4 further on.
        o.SetPosition({i * 0.2f, 0, 0}); // 0.2 a frame: a point every third frame
        world->Step(kFrame);
    }
    // Half a second at 60 frames is 30 frames, all still in the window.
    EXPECT_EQ(trail.PositionCount(), 10);
    for (int i = 1; i < trail.PositionCount(); ++i)
        EXPECT_GE(glm::distance(trail.GetPosition(i), trail.GetPosition(i - 1)), 0.5f - 1e-4f);
    Run(0.6f); // standing still: the old points expire, the head stays at most
    EXPECT_LE(trail.PositionCount(), 1);
}

} // namespace
