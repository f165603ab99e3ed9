// Tweens: their start, order, lives, kills, clocks, sequences and eases.
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "engine/tweens/TweenPlayer.h"
#include "engine/tweens/TweenSystem.h"
#include "engine/tweens/Tweens.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Plays tweens and sequences against scene objects by stepping a World by hand, then checks
// values, callbacks and handles. The fixture registers two empty scenes, loads the first and
// remembers the error count, so that a test can ask how many errors it caused itself. Creating a
// tween changes nothing yet: its start value is read and its start callback fires in a later Step,
// which is why tests create, adjust and then Run. The Ease tests at the end evaluate the curves
// directly and need no world.
constexpr float kFrame = 1.0f / 60.0f;

struct TweenFixture : ::testing::Test {
    Host host;
    std::unique_ptr<World> world;
    int errorsBefore = 0;
    void SetUp() override {
        world = std::make_unique<World>(host);
        world->RegisterScene("A", [](Scene&) {});
        world->RegisterScene("B", [](Scene&) {});
        world->LoadSceneNow("A");
        // The log's count is shared by the whole process, so only the difference from this value
        // belongs to the test.
        errorsBefore = Log::ErrorCount();
    }
    // The small margin stops float rounding from adding a frame at the end: Run(0.5f, 0.25f) makes
    // exactly two steps.
    void Run(float seconds, float frame = kFrame) {
        for (float t = 0.0f; t < seconds - 1e-4f; t += frame)
            world->Step(frame);
    }
    int NewErrors() const { return Log::ErrorCount() - errorsBefore; }
};

TEST_F(TweenFixture, StartValueIsReadAtFirstUpdate) {
    SceneObject& o = world->CreateObject("o");
    Tweens::LocalMove(o, {10, 0, 0}, 1.0f).SetEase(Ease::Linear);
    o.SetLocalPosition({5, 0, 0}); // moved after the call, before the first update
    Run(0.5f, 0.25f);
    // Halfway from 5 to 10. A start read at the call would have been 0 and given 5.
    EXPECT_NEAR(o.LocalPosition().x, 7.5f, 1e-4f);
}

TEST_F(TweenFixture, StartCallbackFiresAtFirstUpdateNotAtTheCall) {
    SceneObject& o = world->CreateObject("o");
    int starts = 0;
    Tweens::Scale(o, 2.0f, 0.5f).OnStart([&] { ++starts; });
    EXPECT_EQ(starts, 0);
    Run(1.0f);
    EXPECT_EQ(starts, 1);
}

TEST_F(TweenFixture, LaterTweenOnOneValueWins) {
    SceneObject& o = world->CreateObject("o");
    Tweens::LocalMove(o, {10, 0, 0}, 1.0f);
    // Both tweens cover the same span, so ending at -10 needs the later one to write last in the
    // final step.
    Tweens::LocalMove(o, {-10, 0, 0}, 1.0f);
    Run(1.0f);
    EXPECT_NEAR(o.LocalPosition().x, -10.0f, 1e-4f);
}

TEST_F(TweenFixture, TargetThatDiedEndsTheTweenQuietly) {
    SceneObject& o = world->CreateObject("o");
    bool completed = false;
    Tween t = Tweens::Move(o, {3, 0, 0}, 0.5f).OnComplete([&] { completed = true; });
    world->Step(kFrame);
    world->Destroy(o);
    world->Step(kFrame); // destroyed at this frame's end, after the tweens ran
    // Kill(true) otherwise jumps to the end value and calls the completion, but with the target
    // gone it must do neither. The handle itself stays usable after its tween has ended.
    EXPECT_NO_THROW(t.Kill(true));
    EXPECT_NO_THROW(Run(1.0f));
    EXPECT_FALSE(completed);
    EXPECT_FALSE(t.IsActive());
    EXPECT_NO_THROW(t.Kill(true));
    EXPECT_EQ(NewErrors(), 0);
}

TEST_F(TweenFixture, TweenDiesWithItsOwnerButOutlivesDeactivation) {
    SceneObject& o = world->CreateObject("o");
    SceneObject& owner = world->CreateObject("owner");
    int calls = 0;
    // A delayed call has no target object whose death could end it, so SetOwner ties it to one.
    Tweens::DelayedCall(0.5f, [&] { ++calls; }).SetOwner(owner);
    Tween moving = Tweens::LocalMove(o, {1, 0, 0}, 0.5f);
    // Only the owner is destroyed; the inactive object's tween must still reach its end.
    o.SetActive(false);
    world->Destroy(owner);
    Run(1.0f);
    EXPECT_EQ(calls, 0);
    EXPECT_NEAR(o.LocalPosition().x, 1.0f, 1e-4f);
}

TEST_F(TweenFixture, TweenWithoutTargetDiesWithItsScene) {
    int calls = 0;
    Tweens::DelayedCall(0.5f, [&] { ++calls; });
    // The call was made under scene A, and the change to B during the run ends it before its half
    // second is up.
    world->LoadScene("B");
    Run(1.0f);
    EXPECT_EQ(calls, 0);
}

TEST_F(TweenFixture, KillCallsNoCompletionUnlessAskedTo) {
    SceneObject& o = world->CreateObject("o");
    int completions = 0, kills = 0;
    Tween a = Tweens::LocalMove(o, {4, 0, 0}, 1.0f).OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    world->Step(kFrame);
    a.Kill();
    Run(1.5f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(kills, 1);
    // After one frame of the default ease the object has gone 4 * (1 - (59/60)^2), about 0.13;
    // further movement after the kill would carry it past 1.
    EXPECT_LT(o.LocalPosition().x, 1.0f);

    Tweens::Scale(o, 3.0f, 1.0f).OnComplete([&] { ++completions; });
    world->Step(kFrame);
    // The return value is the number of tweens killed. The move above is already gone, so only the
    // scale counts.
    EXPECT_EQ(Tweens::Kill(o, true), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_NEAR(o.LocalScale().x, 3.0f, 1e-4f);
}

TEST_F(TweenFixture, KillByIdAndByTargetReachOnlyTheirOwn) {
    SceneObject& a = world->CreateObject("a");
    SceneObject& b = world->CreateObject("b");
    Tween ta = Tweens::LocalMove(a, {1, 0, 0}, 1.0f).SetId("slide");
    Tween tb = Tweens::LocalMove(b, {1, 0, 0}, 1.0f);
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::Scale(b, 2.0f, 1.0f));
    EXPECT_EQ(Tweens::KillById("slide"), 1);
    EXPECT_FALSE(ta.IsActive());
    EXPECT_TRUE(tb.IsActive());
    // The two are the plain move and the sequence, which is found through its child and counted
    // once.
    EXPECT_EQ(Tweens::Kill(b), 2); // the sequence animates b too
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenFixture, DelayedCallCountsRealTimeAndTweensGameTime) {
    SceneObject& o = world->CreateObject("o");
    int calls = 0;
    Tweens::DelayedCall(0.3f, [&] { ++calls; });
    Tweens::LocalMove(o, {1, 0, 0}, 0.3f);
    // Step is still given full frames, so real time advances while game time stands still.
    world->SetTimeScale(0.0f);
    Run(0.5f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(o.LocalPosition().x, 0.0f);
    SceneObject& other = world->CreateObject("other");
    // SetUpdate(true) puts this tween on the real clock, so it finishes although the time scale is
    // still 0.
    Tweens::LocalMove(other, {2, 0, 0}, 0.3f).SetUpdate(true);
    Run(0.5f);
    EXPECT_NEAR(other.LocalPosition().x, 2.0f, 1e-4f);
}

TEST_F(TweenFixture, SequencePlaysAppendJoinInsertAndCallbacksInOrder) {
    SceneObject& o = world->CreateObject("o");
    std::vector<std::string> order;
    Sequence s = Tweens::NewSequence();
    // The timeline is: move 0 to 0.5, scale beside it 0 to 0.25, callback at 0.5, a gap until
    // 0.75, second move 0.75 to 1.25. The insert sits at 0.1 and does not lengthen the whole, so
    // the duration is 1.25.
    s.Append(Tweens::LocalMove(o, {1, 0, 0}, 0.5f).OnComplete([&] { order.push_back("move"); }))
        .Join(Tweens::Scale(o, 2.0f, 0.25f).OnComplete([&] { order.push_back("scale"); }))
        .AppendCallback([&] { order.push_back("callback"); })
        .AppendInterval(0.25f)
        .Append(Tweens::LocalMove(o, {1, 5, 0}, 0.5f))
        .Insert(0.1f, Tweens::DelayedCall(0.0f, [&] { order.push_back("inserted"); }));
    s.OnComplete([&] { order.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 1.25f);
    Run(0.6f);
    EXPECT_EQ(o.LocalPosition(), glm::vec3(1, 0, 0)); // the third step has not begun
    Run(1.0f);
    // The move ends and the callback falls at the same moment, 0.5; the child's completion comes
    // first because the callback was appended after it.
    EXPECT_EQ(order, (std::vector<std::string>{"inserted", "scale", "move", "callback", "done"}));
    // The last move started where the first left off.
    EXPECT_NEAR(o.LocalPosition().y, 5.0f, 1e-4f);
    EXPECT_NEAR(o.LocalPosition().x, 1.0f, 1e-4f);
}

TEST_F(TweenFixture, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        float expected;
    };
    // After two passes of 0 to 1, Restart ends at 1 again, Yoyo has run back to 0, and Incremental
    // has carried on from 1 to 2.
    for (Case c : {Case{LoopType::Restart, 1.0f}, Case{LoopType::Yoyo, 0.0f}, Case{LoopType::Incremental, 2.0f}}) {
        SceneObject& o = world->CreateObject("o");
        int steps = 0;
        Tweens::LocalMove(o, {1, 0, 0}, 0.2f).SetLoops(2, c.type).SetEase(Ease::Linear).OnStepComplete([&] {
            ++steps;
        });
        Run(0.1f);
        EXPECT_NEAR(o.LocalPosition().x, 0.5f, 0.05f);
        Run(0.5f);
        EXPECT_NEAR(o.LocalPosition().x, c.expected, 1e-4f) << static_cast<int>(c.type);
        // The step callback fires at the end of each pass, the last one included.
        EXPECT_EQ(steps, 2);
    }
}

TEST_F(TweenFixture, LoopingSequenceReplaysItsChildrenFromTheirStarts) {
    SceneObject& o = world->CreateObject("o");
    int callbacks = 0;
    Sequence s = Tweens::NewSequence();
    s.Append(Tweens::LocalMove(o, {1, 0, 0}, 0.2f).SetEase(Ease::Linear))
        .Append(Tweens::LocalMove(o, {1, 1, 0}, 0.2f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++callbacks; });
    s.SetLoops(2, LoopType::Restart);
    Run(0.5f); // a quarter into the second pass
    // A pass lasts 0.4 seconds, so at 0.5 the first child is halfway through its 0.2. It must
    // start again from 0, not from the 1 it reached, and the second child's y of 1 must have been
    // undone.
    EXPECT_NEAR(o.LocalPosition().x, 0.5f, 0.05f);
    EXPECT_NEAR(o.LocalPosition().y, 0.0f, 1e-4f);
    Run(0.5f);
    EXPECT_NEAR(glm::length(o.LocalPosition() - glm::vec3(1, 1, 0)), 0.0f, 1e-4f);
    EXPECT_EQ(callbacks, 2);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenFixture, AuthoredTweenPlaysRewindsAndDiesWithItsObject) {
    SceneObject& o = world->CreateObject("o");
    auto& pulse = o.AddComponent<TweenPlayer>();
    pulse.autoPlay = false;
    pulse.duration = 0.5f;
    // The recipe builds the tween for the player's object and receives the player's duration as
    // its seconds.
    pulse.recipe = [](SceneObject& owner, float seconds) { return Tweens::Scale(owner, 2.0f, seconds); };
    pulse.Play();
    Run(0.25f);
    EXPECT_GT(o.LocalScale().x, 1.2f);
    // Rewind restores the first pose at once and also halts the tween, as the further run shows.
    pulse.Rewind();
    EXPECT_FLOAT_EQ(o.LocalScale().x, 1.0f);
    Run(0.5f);
    EXPECT_FLOAT_EQ(o.LocalScale().x, 1.0f); // rests in its first pose
    // The handle is taken before the object is destroyed, since the player goes with it.
    Tween running = pulse.Current();
    world->Destroy(o);
    Run(0.1f);
    EXPECT_FALSE(running.IsActive());
}

TEST_F(TweenFixture, DelayPauseAndRestart) {
    SceneObject& o = world->CreateObject("o");
    // Automatic killing is off so that the finished tween is still there for Restart.
    Tween t = Tweens::LocalMove(o, {1, 0, 0}, 0.2f).SetDelay(0.3f).SetAutoKill(false);
    Run(0.25f);
    EXPECT_EQ(o.LocalPosition().x, 0.0f);
    EXPECT_EQ(Tweens::Pause(o), 1);
    // The pause comes 0.05 seconds before the delay ends. If paused time counted towards the
    // delay, the object would move during this second.
    Run(1.0f);
    EXPECT_EQ(o.LocalPosition().x, 0.0f);
    EXPECT_FALSE(t.IsPlaying());
    EXPECT_EQ(Tweens::Play(o), 1);
    Run(0.5f);
    EXPECT_NEAR(o.LocalPosition().x, 1.0f, 1e-4f);
    EXPECT_TRUE(t.IsActive()); // not auto-killed
    // The start value is back at once, without a step.
    t.Restart(false);
    EXPECT_NEAR(o.LocalPosition().x, 0.0f, 1e-4f);
}

TEST_F(TweenFixture, RotationBeyond360SpinsAndShortestTakesTheShortArc) {
    SceneObject& spin = world->CreateObject("spin");
    SceneObject& turn = world->CreateObject("turn");
    Tweens::LocalRotate(spin, {0, 0, 720}, 1.0f, RotateMode::Beyond360).SetEase(Ease::Linear);
    Tweens::LocalRotate(turn, {0, 270, 0}, 1.0f).SetEase(Ease::Linear);
    world->Step(0.25f);
    // 180 and -180 are the same angle, so the sign is dropped. The check below drops it too, since
    // a quaternion and its negative are the same rotation.
    EXPECT_NEAR(std::abs(spin.LocalEulerAngles().z), 180.0f, 0.1f); // a quarter of two turns
    // -90 is nearer than +270, so a quarter of the way is -22.5 degrees.
    EXPECT_NEAR(std::abs(glm::dot(turn.LocalRotation(), EulerToQuat({0, -22.5f, 0}))), 1.0f, 1e-5f);
}

TEST_F(TweenFixture, JumpLandsAtTheEndAndPeaksBetweenHops) {
    SceneObject& o = world->CreateObject("o");
    // Two hops in one second take 0.5 each: at 0.25 the first is at its peak of 2 with a quarter
    // of the 4 units covered, and at 0.5 it touches down.
    Tweens::Jump(o, {4, 0, 0}, 2.0f, 2, 1.0f).SetEase(Ease::Linear);
    world->Step(0.25f);
    EXPECT_NEAR(o.Position().y, 2.0f, 1e-3f);
    EXPECT_NEAR(o.Position().x, 1.0f, 1e-3f);
    world->Step(0.25f);
    EXPECT_NEAR(o.Position().y, 0.0f, 1e-3f);
    Run(1.0f);
    EXPECT_NEAR(glm::length(o.Position() - glm::vec3(4, 0, 0)), 0.0f, 1e-4f);
}

TEST_F(TweenFixture, ShakeMovesAroundTheStartAndReturns) {
    SceneObject& o = world->CreateObject("o");
    o.SetLocalPosition({1, 2, 3});
    Tweens::ShakePosition(o, 0.5f, {.strength = glm::vec3(1.0f)});
    float furthest = 0.0f;
    // Twenty frames are a third of a second, well inside the half-second shake.
    for (int i = 0; i < 20; ++i) {
        world->Step(kFrame);
        furthest = std::max(furthest, glm::length(o.LocalPosition() - glm::vec3(1, 2, 3)));
    }
    EXPECT_GT(furthest, 0.2f);
    // A strength of 1 on each axis allows at most the diagonal, the square root of 3.
    EXPECT_LE(furthest, std::sqrt(3.0f) + 1e-3f);
    Run(0.5f);
    EXPECT_NEAR(glm::length(o.LocalPosition() - glm::vec3(1, 2, 3)), 0.0f, 1e-4f);
}

TEST_F(TweenFixture, CallbackThatThrowsIsLoggedAndOthersGoOn) {
    SceneObject& o = world->CreateObject("o");
    int listener = Log::AddListener([](LogLevel, std::string_view) {});
    // The error is expected, so its message is kept off stderr, and the echo is restored before
    // the checks.
    Log::SetEchoToStderr(false);
    // The exception costs one logged error and nothing more: this tween still reaches its end, and
    // so does the one created after it.
    Tweens::LocalMove(o, {1, 0, 0}, 0.1f).OnStart([] { throw std::runtime_error("boom"); });
    Tweens::Scale(o, 2.0f, 0.1f);
    Run(0.3f);
    Log::SetEchoToStderr(true);
    Log::RemoveListener(listener);
    EXPECT_EQ(NewErrors(), 1);
    // This must follow the check above, because NewErrors works from the count being reset.
    Log::ResetErrorCount();
    EXPECT_NEAR(o.LocalScale().x, 2.0f, 1e-4f);
    EXPECT_NEAR(o.LocalPosition().x, 1.0f, 1e-4f);
}

TEST(Ease, EveryCurveStartsAtZeroAndEndsAtOne) {
    // The loop relies on the enumerators having consecutive values from Linear to InOutFlash; a
    // curve placed outside that range would go untested.
    for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutFlash); ++e) {
        Ease ease = static_cast<Ease>(e);
        EXPECT_NEAR(Evaluate(ease, 0.0f, DefaultShape(ease)), 0.0f, 1e-5f) << e;
        EXPECT_NEAR(Evaluate(ease, 1.0f, DefaultShape(ease)), 1.0f, 1e-5f) << e;
    }
}

TEST(Ease, MidValuesOfTheShapedCurves) {
    // The quadratic cases are 2 * 0.25^2 = 0.125 for in-out and 1 - 0.5^2 = 0.75 for out.
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Back with overshoot 1.70158: at t = 0.5 the in-curve dips to -0.0876975 and the out-curve
    // rises to 1.0876975; out-back passes 1 well before the end. Elastic out at t = 0.1 with
    // period 0.3: 1 + 2^-1 * sin((0.1 - 0.075) * 2pi / 0.3) = 1.25.
    for (Case c : {Case{Ease::InBack, 0.5f, -0.0876975f}, Case{Ease::OutBack, 0.5f, 1.0876975f},
                   Case{Ease::OutElastic, 0.1f, 1.25f}, Case{Ease::InOutQuad, 0.25f, 0.125f},
                   Case{Ease::OutQuad, 0.5f, 0.75f}, Case{Ease::InOutSine, 0.5f, 0.5f}})
        EXPECT_NEAR(Evaluate(c.ease, c.t, DefaultShape(c.ease)), c.expected, 1e-4f) << static_cast<int>(c.ease);
    // Out-back is about 1.046 here, and in-elastic at 0.85 is about -0.354, so both leave the
    // range 0 to 1. Code that uses an eased value must not assume that range.
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8f, DefaultShape(Ease::OutBack)), 1.0f);
    EXPECT_LT(Evaluate(Ease::InElastic, 0.85f, DefaultShape(Ease::InElastic)), 0.0f);
}

TEST_F(TweenFixture, DefaultEaseIsOutQuad) {
    SceneObject& o = world->CreateObject("o");
    Tweens::LocalMove(o, {1, 0, 0}, 1.0f);
    Run(0.5f, 0.25f);
    // Out-quad gives 1 - (1 - 0.5)^2 = 0.75 at half time, where a linear ease would give 0.5.
    EXPECT_NEAR(o.LocalPosition().x, 0.75f, 1e-4f);
}

} // namespace
