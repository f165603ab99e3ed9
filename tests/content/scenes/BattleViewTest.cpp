// The battle camera eases back, keeping its angle, so that a ring widened by range upgrades stays in
// sight on the narrow phones, and comes forward again when the ring narrows.
#include "content/scenes/BattleView.h"
#include "engine/platform/Host.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/CircleFraming.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace {

namespace view = content::battleview;

// Steps a small world with a main camera, a squad circle that carries a ring, and a rig that
// follows the circle while framing the ring. Each test sets a screen shape and a ring radius,
// plays some seconds, then reads the follow scale, the eye's distance from the circle or whether
// the ring's edge is on the screen. No test moves the camera itself, so what it reads is the work
// of the world's steps. Angles, offset, damping and framing limits come from the content's own
// constants, so retuning them is measured here too.
constexpr int kScreenWidth = 1080; // pixels
constexpr float kFrame = 1.0f / 60.0f;

struct BattleView : ::testing::Test {
    engine::Host host;
    engine::World world{host};
    engine::Camera* lens = nullptr;
    engine::SceneObject* circle = nullptr;
    engine::SceneObject* ring = nullptr;
    engine::VirtualCamera* follow = nullptr;

    void SetUp() override {
        world.RegisterScene("GAME", [](engine::Scene&) {});
        world.LoadSceneNow("GAME");
        engine::SceneObject& main = world.CreateObject("Main Camera");
        // The lens starts at the rig's own angles, so the camera has no turn to make before its
        // distance is measured.
        main.SetEulerAngles(view::kAngles);
        lens = &main.AddComponent<engine::Camera>();
        lens->fieldOfView = view::kFieldOfView;
        main.AddComponent<engine::CameraBrain>();
        circle = &world.CreateObject("SquadCircle");
        // Placed off the origin, so a camera that kept to the world's centre would not pass for
        // one that follows the circle.
        circle->SetPosition({12.0f, 0.0f, -7.0f});
        // A child of the circle, so it shares its centre while its scale can change without
        // scaling the circle that the rig follows.
        ring = &world.CreateObject("Ring", circle);
        engine::SceneObject& rig = world.CreateObject("BattleCamera");
        rig.SetEulerAngles(view::kAngles);
        follow = &rig.AddComponent<engine::VirtualCamera>();
        follow->follow = circle;
        follow->followOffset = view::kOffset;
        follow->damping = view::kDamping;
        auto& framing = rig.AddComponent<engine::CircleFraming>();
        framing.ring = ring;
        framing.margin = view::kFramingMargin;
        framing.maxScale = view::kFramingMaxScale;
        framing.easeSeconds = view::kFramingEaseSeconds;
    }

    // `tall` is the height to a width of 9: 16 gives 1080 by 1920 and 21 gives 1080 by 2520.
    void Screen(int tall) { world.Get<engine::Screen>().SetSize(kScreenWidth, kScreenWidth * tall / 9); }
    // The ring's scale stands for its radius in world units, the same number the tests pass to
    // RingInView.
    void Radius(float radius) { ring->SetLocalScale(radius); }
    // Runs whole frames only, rounding up: asking for two frames' time gives two steps.
    void Play(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame)
            world.Step(kFrame);
    }
    glm::vec3 Eye() const { return lens->Owner().Position(); }

    // Every point of the ring's edge, where a hero may stand fighting, lies on the screen.
    bool RingInView(float radius) const {
        glm::vec2 size = lens->PixelSize();
        for (int i = 0; i < 360; ++i) {
            float angle = glm::radians(static_cast<float>(i));
            glm::vec3 point = circle->Position() + glm::vec3(std::sin(angle), 0.0f, std::cos(angle)) * radius;
            glm::vec3 seen = lens->WorldToScreenPoint(point);
            // Depth is checked as well as the edges, because a point behind the lens can still
            // project to coordinates inside the screen.
            if (seen.z <= 0.0f || seen.x < 0.0f || seen.x > size.x || seen.y < 0.0f || seen.y > size.y) return false;
        }
        return true;
    }
};

TEST_F(BattleView, AWideRingStaysInViewOnTallAndNarrowPhones) {
    // Both shapes run in one world, so the second starts from wherever the camera settled for the
    // first; six seconds give it time to move on.
    for (int tall : {16, 21}) {
        SCOPED_TRACE(tall);
        Screen(tall);
        Radius(21.0f);
        Play(6.0f);
        EXPECT_TRUE(RingInView(21.0f));
        // Below the cap, so the ring is in view through the framing itself and not at its limit.
        EXPECT_LT(follow->followScale, view::kFramingMaxScale);
    }
}

TEST_F(BattleView, TheCameraEasesBackKeepingItsAngleAndSettlesWhenTheRingNarrows) {
    Screen(16);
    Radius(6.0f);
    Play(1.0f);
    EXPECT_FLOAT_EQ(follow->followScale, 1.0f); // the starting ring needs no easing back
    const glm::vec3 ahead = lens->Owner().Forward();
    const float near = glm::length(Eye() - circle->Position());

    Radius(21.0f);
    Play(kFrame * 2);
    const float step = glm::length(Eye() - circle->Position());
    EXPECT_GT(step, near);
    // If the camera stood 10 away before, two frames may bring it to just under 13, while the six
    // seconds that follow must take it beyond 25.
    EXPECT_LT(step, near * 1.3f); // a glide, not a cut
    Play(6.0f);
    EXPECT_GT(glm::length(Eye() - circle->Position()), near * 2.5f);
    // Both vectors have unit length, so this allows a turn of about a quarter of a degree.
    EXPECT_GT(glm::dot(lens->Owner().Forward(), ahead), 0.99999f);

    Radius(6.0f);
    Play(6.0f);
    EXPECT_NEAR(glm::length(Eye() - circle->Position()), near, 0.05f);
}

TEST_F(BattleView, PastTheCapTheHeroesStayReadableRatherThanTheRingWhole) {
    Screen(21);
    Radius(40.0f);
    Play(6.0f);
    EXPECT_FLOAT_EQ(follow->followScale, view::kFramingMaxScale);
    // At the cap the ring's edge leaves the screen, which shows that the limit wins over keeping
    // the ring whole.
    EXPECT_FALSE(RingInView(40.0f));
}

} // namespace
