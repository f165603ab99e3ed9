// The animator: clip events once per pass at any frame rate, state changes that drop the rest
// of a pass, handlers that throw, cross-fades, blends by parameter and playback speed, and parts
// that leave the figure.
#include "engine/animation/Animator.h"
#include "engine/animation/ClipEventReceiver.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Stands on the figure beside the animator and keeps the names of the clip events it receives, in
// order. OnClipEvent matches a name to a member function through the table it passes to
// CallClipEvent, so a new event needs both a method and an entry there.
struct Listener : Component, ClipEventReceiver {
    RW_COMPONENT(Listener)
    std::vector<std::string> heard;
    // Set by Make. Switch goes through it unchecked, so a clip with that event must be played by
    // an animator that Make created.
    Animator* animator = nullptr;
    void Strike() { heard.push_back("Strike"); }
    void Windup() { heard.push_back("Windup"); }
    // Changes the state from inside an event handler, while the animator is still in the middle of
    // its own step.
    void Switch() {
        heard.push_back("Switch");
        animator->Play("Other");
    }
    void Throw() {
        // Recorded before the throw, so the test can see that the handler was reached.
        heard.push_back("Throw");
        throw std::runtime_error("handler failed");
    }
    bool OnClipEvent(std::string_view name) override {
        return CallClipEvent(name, *this,
                             {{"Strike", &Listener::Strike},
                              {"Windup", &Listener::Windup},
                              {"Switch", &Listener::Switch},
                              {"Throw", &Listener::Throw}});
    }
    int Count(std::string_view name) const { return static_cast<int>(std::count(heard.begin(), heard.end(), name)); }
};

// A single key holds the arm at x for the whole clip. Clips with different x values let ArmX tell
// which state is showing, or how far two are blended.
std::shared_ptr<AnimationClip> Constant(std::string name, float x, float length = 1.0f, bool loop = true) {
    auto clip = std::make_shared<AnimationClip>(std::move(name), length, loop);
    clip->Key("Arm", Channel::Position, 0.0f, {x, 0, 0}, Interpolation::Linear);
    return clip;
}

struct AnimatorFixture : ::testing::Test {
    Host host;
    std::unique_ptr<World> world;
    SceneObject* figure = nullptr;
    SceneObject* arm = nullptr;
    Listener* listener = nullptr;
    int errorsBefore = 0;

    void SetUp() override {
        world = std::make_unique<World>(host);
        world->RegisterScene("A", [](Scene&) {});
        world->LoadSceneNow("A");
        figure = &world->CreateObject("figure");
        // The clips address this part by its name, so it has to match the "Arm" in their keys.
        arm = &world->CreateObject("Arm", figure);
        listener = &figure->AddComponent<Listener>();
        errorsBefore = Log::ErrorCount();
    }
    Animator& Make(std::shared_ptr<AnimatorController> controller) {
        Animator& a = figure->AddComponent<Animator>(std::move(controller));
        listener->animator = &a;
        return a;
    }
    void Run(float seconds, float frame) {
        // Rounds to whole frames, because a quotient such as 0.6 / 0.1 can fall just below 6 in
        // floating point and truncating would lose a frame. The time played can thus differ a
        // little from the time asked for.
        int steps = static_cast<int>(std::lround(seconds / frame));
        for (int i = 0; i < steps; ++i)
            world->Step(frame);
    }
    float ArmX() const { return arm->LocalPosition().x; }
};

TEST_F(AnimatorFixture, EventFiresOncePerPassAtAnyFrameRate) {
    for (float frame : {1.0f / 240, 1.0f / 60, 1.0f / 7, 0.25f}) {
        auto clip = Constant("Attack", 0.0f);
        clip->Event("Windup", 0.5f).Event("Strike", 0.9f);
        auto controller = std::make_shared<AnimatorController>();
        controller->AddState("Attack", clip);
        Animator& a = Make(controller);
        listener->heard.clear();
        // At 1/7 this gives 22 frames, about 3.14 seconds, and at 0.25 it gives 13 frames, 3.25
        // seconds. Both end after the third Strike at 2.9 and before a fourth Windup at 3.5, so
        // the expected count is 3 at each rate.
        Run(3.2f, frame); // three passes and a bit
        EXPECT_EQ(listener->Count("Windup"), 3) << frame;
        EXPECT_EQ(listener->Count("Strike"), 3) << frame;
        world->Destroy(a);
        // Destruction waits for the end of a frame. This step of no length lets the old animator
        // go before the next round adds another to the same figure.
        world->Step(0.0f);
    }
}

TEST_F(AnimatorFixture, OneShotFiresItsEndEventOnceAndHolds) {
    auto clip = Constant("Die", 1.0f, 0.5f, false);
    clip->Key("Arm", Channel::Position, 0.5f, {3, 0, 0}, Interpolation::Linear).Event("Strike", 0.5f);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Die", clip);
    Animator& a = Make(controller);
    // The clip ends after two of these eight frames. The other six would show an end event that
    // fires again or a pose that does not hold at the last key, x = 3.
    Run(2.0f, 0.25f);
    EXPECT_EQ(listener->Count("Strike"), 1);
    EXPECT_FLOAT_EQ(ArmX(), 3.0f);
    EXPECT_GE(a.NormalizedTime(), 1.0f);
}

TEST_F(AnimatorFixture, StateChangeDropsTheRestOfThePass) {
    auto attack = Constant("Attack", 0.0f);
    attack->Event("Switch", 0.2f).Event("Strike", 0.3f);
    auto guarded = Constant("Guarded", 0.0f);
    guarded->Event("Strike", 0.5f);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Attack", attack);
    controller->AddState("Guarded", guarded);
    controller->AddState("Other", Constant("Other", 1.0f));
    Animator& a = Make(controller);
    // One long frame spans both events; the first one's handler changes the state.
    world->Step(0.25f);
    world->Step(0.25f);
    // Strike at 0.3 lies within the half second played so far, so its absence shows that the rest
    // of Attack was dropped with the state.
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Switch"}));
    EXPECT_EQ(a.CurrentState(), "Other");
    EXPECT_FLOAT_EQ(ArmX(), 1.0f);

    a.Play("Guarded");
    world->Step(0.25f);
    a.Play("Other"); // before the event at 0.5
    // Two more seconds go well past 0.5, so an event still pending from Guarded would have been
    // heard by now.
    Run(2.0f, 0.25f);
    EXPECT_EQ(listener->Count("Strike"), 0);
}

TEST_F(AnimatorFixture, HandlerThatThrowsIsLoggedAndAnimationGoesOn) {
    auto clip = std::make_shared<AnimationClip>("Attack", 1.0f, true);
    // The arm moves from 0 to 1 in one second, so its x equals the time played. Reaching 0.5 at
    // the end shows that the throw cost the animation no time.
    clip->Key("Arm", Channel::Position, 0.0f, {0, 0, 0}, Interpolation::Linear)
        .Key("Arm", Channel::Position, 1.0f, {1, 0, 0}, Interpolation::Linear)
        .Event("Throw", 0.1f)
        .Event("Strike", 0.2f);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Attack", clip);
    Make(controller);
    // The error is expected, so it is kept off stderr while the frames run.
    Log::SetEchoToStderr(false);
    Run(0.5f, 0.05f);
    Log::SetEchoToStderr(true);
    EXPECT_EQ(Log::ErrorCount() - errorsBefore, 1);
    // The count is shared through Log and not tied to this fixture. Clearing it must wait until
    // the difference above has been taken.
    Log::ResetErrorCount();
    EXPECT_EQ(listener->heard, (std::vector<std::string>{"Throw", "Strike"}));
    EXPECT_NEAR(ArmX(), 0.5f, 1e-3f);
}

TEST_F(AnimatorFixture, CrossFadeBlendsFromThePoseOnShow) {
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Idle", Constant("Idle", 0.0f));
    controller->AddState("Run", Constant("Run", 10.0f));
    Animator& a = Make(controller);
    world->Step(0.1f);
    a.CrossFade("Run", 1.0f);
    EXPECT_TRUE(a.IsInTransition());
    // Half of the one-second fade is done, so the arm stands halfway between 0 and 10. The next
    // 0.6 seconds carry it past the end, leaving Run alone.
    Run(0.5f, 0.1f);
    EXPECT_NEAR(ArmX(), 5.0f, 1e-3f);
    Run(0.6f, 0.1f);
    EXPECT_FALSE(a.IsInTransition());
    EXPECT_FLOAT_EQ(ArmX(), 10.0f);
}

TEST_F(AnimatorFixture, SpeedParameterBlendsLocomotionAndAttackSpeedScalesPlayback) {
    auto controller = std::make_shared<AnimatorController>();
    // Each clip's x equals its threshold, so the arm's position reads back the parameter: 1.5 lies
    // halfway between Walk at 1 and Run at 2.
    controller->AddBlendState(
        "Movement", "Speed",
        {{0.0f, Constant("Idle", 0.0f)}, {1.0f, Constant("Walk", 1.0f)}, {2.0f, Constant("Run", 2.0f)}});
    controller->AddState("Attack", Constant("Attack", 0.0f, 1.0f)).speedParameter = "AttackSpeed";
    controller->SetFloatDefault("AttackSpeed", 1.0f);
    Animator& a = Make(controller);
    a.SetFloat("Speed", 1.5f);
    world->Step(0.1f);
    EXPECT_NEAR(ArmX(), 1.5f, 1e-4f);

    a.Play("Attack");
    a.SetFloat("AttackSpeed", 2.0f);
    // A quarter second at double speed covers 0.5 of the one-second clip.
    world->Step(0.25f);
    EXPECT_NEAR(a.NormalizedTime(), 0.5f, 1e-4f);
    a.speed = 0.0f; // a paused figure
    Run(1.0f, 0.1f);
    EXPECT_NEAR(a.NormalizedTime(), 0.5f, 1e-4f);
}

// A bound part is written wherever it stands, also once moved out of the figure, until it is
// destroyed; the rest go on moving when one of them is.
TEST_F(AnimatorFixture, PartsMovedAwayAreStillWrittenAndDestroyedOnesLetGo) {
    SceneObject& leg = world->CreateObject("Leg", figure);
    SceneObject& tail = world->CreateObject("Tail", figure);
    auto swing = std::make_shared<AnimationClip>("Swing", 1.0f, true);
    for (const char* part : {"Arm", "Leg", "Tail"})
        swing->Key(part, Channel::Position, 0.0f, {0, 0, 0}, Interpolation::Linear)
            .Key(part, Channel::Position, 1.0f, {10, 0, 0}, Interpolation::Linear);
    auto controller = std::make_shared<AnimatorController>();
    controller->AddState("Swing", swing);
    Make(controller);
    // The parts move 10 units a second, so all three stand at x = 2 when the leg is detached and
    // the tail destroyed.
    Run(0.2f, 0.1f);
    leg.SetParent(nullptr);
    world->Destroy(tail);
    Run(0.2f, 0.1f);
    // The leg left the figure at 2, so 4 after another 0.2 seconds means the animator still writes
    // it.
    EXPECT_NEAR(leg.LocalPosition().x, 4.0f, 1e-3f);
    world->Destroy(leg);
    Run(0.2f, 0.1f);
    // After 0.6 seconds the arm is at 6, exactly on pace, although two of the clip's three parts
    // have been destroyed on the way.
    EXPECT_NEAR(ArmX(), 6.0f, 1e-3f);
}

} // namespace
