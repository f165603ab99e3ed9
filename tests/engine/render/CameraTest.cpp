// Camera projection: screen points round-trip, the screen's orientation, and frustum culling.
#include "engine/render/Camera.h"
#include "engine/platform/Host.h"
#include "engine/platform/Screen.h"
#include "engine/render/Frustum.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks the camera's mapping between world points and pixels, its view frustum and the choice of
// the main camera, on a screen of 540 x 960. SetUp builds a world with one empty scene and a
// camera that stands high up and looks down at an angle, a pose in which mixed-up axes or signs
// would show. Tests that need round numbers first move the eye to the origin, looking along +z.
struct CameraProjection : ::testing::Test {
    Host host;
    std::unique_ptr<World> world;
    SceneObject* eye = nullptr;
    Camera* camera = nullptr;
    void SetUp() override {
        world = std::make_unique<World>(host);
        world->RegisterScene("S", [](Scene&) {});
        world->LoadSceneNow("S");
        world->Get<Screen>().SetSize(540, 960);
        eye = &world->CreateObject("camera");
        eye->SetPosition({1, 12, -9});
        eye->SetEulerAngles({55, 10, 0});
        camera = &eye->AddComponent<Camera>();
    }
};

TEST_F(CameraProjection, ScreenPointsRoundTripInBothProjections) {
    const glm::vec3 points[] = {{0, 0, 0}, {3, 1, 2}, {-4, 0.5f, 6}, {1, 12, 5}};
    for (bool orthographic : {false, true}) {
        camera->orthographic = orthographic;
        for (glm::vec3 p : points) {
            glm::vec3 screen = camera->WorldToScreenPoint(p);
            // The way back works because the screen point carries its depth in z; x and y alone
            // would only fix a ray.
            glm::vec3 back = camera->ScreenToWorldPoint(screen);
            EXPECT_NEAR(glm::distance(back, p), 0.0f, 1e-3f) << orthographic << " " << p.x;
            Ray ray = camera->ScreenPointToRay(glm::vec2(screen));
            // The direction is taken from the ray's own origin, so the same check holds for both
            // projections. A dot product over 0.9999 allows less than one degree.
            glm::vec3 towards = glm::normalize(p - ray.origin);
            EXPECT_GT(glm::dot(towards, ray.direction), 0.9999f);
        }
    }
}

TEST_F(CameraProjection, ScreenOriginIsTopLeftAndDepthIsDistanceAhead) {
    eye->SetPosition({0, 0, 0});
    eye->SetEulerAngles({0, 0, 0});
    glm::vec3 centre = camera->WorldToScreenPoint({0, 0, 10});
    // Straight ahead is the middle of the screen: 540 / 2 = 270 and 960 / 2 = 480.
    EXPECT_NEAR(centre.x, 270.0f, 1e-3f);
    EXPECT_NEAR(centre.y, 480.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 10.0f, 1e-4f);
    glm::vec3 rightUp = camera->WorldToScreenPoint({1, 1, 10});
    EXPECT_GT(rightUp.x, centre.x); // +x is to the right looking along +z
    EXPECT_LT(rightUp.y, centre.y); // up on screen is a smaller y
    glm::vec3 hit;
    // Row 700 is below the middle row 480, so the ray points downwards and meets a plane 2 below
    // the eye.
    ASSERT_TRUE(camera->ScreenPointToRay({270, 700}).HitHorizontalPlane(-2.0f, hit));
    EXPECT_NEAR(hit.y, -2.0f, 1e-4f);
}

TEST_F(CameraProjection, FrustumKeepsWhatIsInViewAndDropsTheRest) {
    eye->SetPosition({0, 0, 0});
    eye->SetEulerAngles({0, 0, 0});
    // Puts the box at z = 150 beyond the far plane.
    camera->farClip = 100.0f;
    struct Case {
        glm::vec3 center;
        bool visible;
    };
    const Case cases[] = {
        {{0, 0, 10}, true},   {{0, 0, -10}, false},  {{40, 0, 10}, false},
        {{0, 0, 150}, false}, {{4.0f, 0, 10}, true}, // straddles the right edge (3.25 off-centre at this distance)
        {{0, 0, 0.1f}, true},                        // reaches through the near plane
    };
    for (const Case& c : cases) {
        // Each box reaches 1 to every side of its centre. The one at x = 4 spans 3 to 5 and so
        // crosses the edge at 3.25.
        Bounds box{c.center - glm::vec3(1.0f), c.center + glm::vec3(1.0f)};
        EXPECT_EQ(camera->ViewFrustum().Intersects(box), c.visible) << c.center.x << "," << c.center.z;
    }
    // Clears the bit of layer 3 alone. The box tested next is straight ahead, so its layer is the
    // one reason not to see it.
    camera->cullingMask = ~(1u << 3);
    EXPECT_FALSE(camera->Sees({{-1, -1, 9}, {1, 1, 11}}, 3));
}

TEST_F(CameraProjection, MainIsTheLowestDepthScreenCamera) {
    SceneObject& other = world->CreateObject("other");
    auto& second = other.AddComponent<Camera>();
    second.depth = -1;
    SceneObject& preview = world->CreateObject("preview");
    auto& toTexture = preview.AddComponent<Camera>();
    // This is the lowest depth of the three, yet the camera must be passed over because it draws
    // to a texture.
    toTexture.depth = -5;
    toTexture.targetTexture = std::make_shared<RenderTexture>(64, 64);
    EXPECT_EQ(Camera::Main(), &second);
    // Without the second camera the choice falls to the first, still not to the one with a
    // texture.
    other.SetActive(false);
    EXPECT_EQ(Camera::Main(), camera);
    EXPECT_EQ(toTexture.PixelSize(), glm::vec2(64, 64));
}

} // namespace
