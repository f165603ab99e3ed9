// The camera brain: shows the live virtual camera of highest priority, follows with its offset
// and damping, and shakes only while the noise's amplitude gain is raised.
#include "engine/platform/Host.h"
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCameraNoise.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks which virtual camera a CameraBrain shows and where it puts the main camera. The fixture
// creates the main camera with its brain and a hero to follow, and Make adds virtual cameras that
// follow and look at that hero. Tests change priorities, activity, damping or noise and then step
// the world, since the main camera's new pose is read only after a Step.
struct CameraFixture : ::testing::Test {
    Host host;
    std::unique_ptr<World> world;
    SceneObject* main = nullptr;
    SceneObject* hero = nullptr;
    void SetUp() override {
        world = std::make_unique<World>(host);
        world->RegisterScene("A", [](Scene&) {});
        world->LoadSceneNow("A");
        main = &world->CreateObject("Main Camera");
        main->AddComponent<CameraBrain>();
        hero = &world->CreateObject("hero");
        hero->SetPosition({5, 0, 5});
    }
    VirtualCamera& Make(int priority, glm::vec3 offset) {
        SceneObject& o = world->CreateObject("vcam");
        auto& v = o.AddComponent<VirtualCamera>();
        v.priority = priority;
        v.follow = hero;
        v.lookAt = hero;
        v.followOffset = offset;
        return v;
    }
};

TEST_F(CameraFixture, ShowsTheHighestPriorityLiveCameraAtItsOffset) {
    VirtualCamera& low = Make(5, {0, 10, -10});
    VirtualCamera& high = Make(20, {-20, 35, -20});
    world->Step(1.0f / 60);
    EXPECT_EQ(main->GetComponent<CameraBrain>()->ActiveVirtualCamera(), &high);
    // The hero's (5, 0, 5) plus the offset (-20, 35, -20).
    EXPECT_NEAR(glm::length(main->Position() - glm::vec3(-15, 35, -15)), 0.0f, 1e-4f);
    EXPECT_GT(glm::dot(main->Forward(), glm::normalize(hero->Position() - main->Position())), 0.9999f);
    high.Owner().SetActive(false);
    world->Step(1.0f / 60);
    EXPECT_EQ(main->GetComponent<CameraBrain>()->ActiveVirtualCamera(), &low);
    // One step is enough to be exactly at the other camera's place, (5, 0, 5) + (0, 10, -10), so
    // the switch has no blend here.
    EXPECT_NEAR(glm::length(main->Position() - glm::vec3(5, 10, -5)), 0.0f, 1e-4f);
}

TEST_F(CameraFixture, DampingTrailsTheTargetAndNoiseShakesOnlyWithGain) {
    VirtualCamera& cam = Make(10, {0, 10, -10});
    cam.damping = glm::vec3(0.5f);
    auto& noise = cam.Owner().AddComponent<VirtualCameraNoise>();
    world->Step(1.0f / 60);
    glm::vec3 still = main->Position();
    hero->SetPosition({15, 0, 5});
    world->Step(1.0f / 60);
    EXPECT_GT(main->Position().x, still.x);
    EXPECT_LT(main->Position().x, 15.0f - 1.0f); // still catching up
    // Five seconds, ten times the damping value, for the lag to shrink below a thousandth.
    for (int i = 0; i < 300; ++i)
        world->Step(1.0f / 60);
    EXPECT_NEAR(main->Position().x, 15.0f, 1e-3f);

    noise.amplitudeGain = 2.0f;
    noise.frequencyGain = 2.0f;
    float furthest = 0.0f;
    for (int i = 0; i < 20; ++i) {
        world->Step(1.0f / 60);
        // Noise moves the main camera away from the virtual camera's own object, so this distance
        // is the shake alone, without the follow movement.
        furthest = std::max(furthest, glm::length(main->Position() - cam.Owner().Position()));
    }
    EXPECT_GT(furthest, 0.05f);
    noise.amplitudeGain = 0.0f;
    world->Step(1.0f / 60);
    // The shake leaves no drift: one step without gain brings the two together again.
    EXPECT_NEAR(glm::length(main->Position() - cam.Owner().Position()), 0.0f, 1e-5f);
}

} // namespace
