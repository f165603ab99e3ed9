// The driver draws what the player sees: a scene with a lit box comes out as a picture, not black.
#include "content/kit/MeshBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "playtest/driver/Driver.h"

#include <gtest/gtest.h>

namespace {

TEST(DriverScreenshot, ShowsTheSceneAtTheViewSize) {
    playtest::Driver driver({.viewWidth = 180, .viewHeight = 320});
    driver.Boot();
    engine::World& world = driver.World();
    world.ActiveScene()->FindRoot("Canvas")->SetActive(false); // the boot screen would cover the box
    engine::SceneObject& camera = world.CreateObject("Camera");
    camera.SetPosition({0, 3, -6});
    camera.LookAt({0, 0, 0});
    camera.AddComponent<engine::Camera>();
    engine::SceneObject& box = world.CreateObject("Box");
    box.AddComponent<engine::MeshRenderer>(content::MeshBuilder().Box({2, 2, 2}, {1, 0.2f, 0.2f, 1}).Build(),
                                           engine::Material(glm::vec4(1.0f)));
    driver.Step();
    engine::Image shot = driver.Screenshot();
    ASSERT_EQ(shot.Width(), 180);
    ASSERT_EQ(shot.Height(), 320);
    glm::u8vec4 centre = shot.At(90, 160);
    EXPECT_GT(centre.r, centre.g + 40) << "the red box should fill the centre";
}

} // namespace
