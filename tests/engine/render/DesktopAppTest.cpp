// The desktop runner: letterboxing, and a real loop on the off-screen video driver that ends with
// the quit hooks.
#include "engine/platform/DesktopApp.h"
#include "engine/platform/Host.h"
#include "engine/platform/Screen.h"
#include "engine/scene/World.h"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace engine;

namespace {

TEST(DesktopApp, ViewKeepsAPortraitAspectBetweenNineByTwentyOneAndNineBySixteen) {
    struct Case {
        glm::ivec2 window;
        glm::ivec4 view;
    };
    const Case cases[] = {
        {{540, 960}, {0, 0, 540, 960}},      // 9:16 fills the window
        {{1920, 1080}, {656, 0, 608, 1080}}, // landscape: bars left and right
        {{900, 2100}, {0, 0, 900, 2100}},    // 9:21 still fills it
        {{500, 1500}, {0, 166, 500, 1167}},  // taller than 9:21: bars above and below
        {{700, 1400}, {0, 0, 700, 1400}},    // between the two: no bars
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopApp::FitView(c.window), c.view) << c.window.x << "x" << c.window.y;
}

TEST(DesktopApp, MousePointsMapIntoTheViewAndOutsideOnlyWhileHeld) {
    const glm::ivec4 view{656, 0, 608, 1080}; // a landscape window's letterboxed view
    struct Case {
        glm::vec2 pixelsPerPoint;
        glm::vec2 window;
        bool held;
        std::optional<glm::vec2> expected;
    };
    const Case cases[] = {
        {{1, 1}, {700, 100}, false, glm::vec2(44, 100)},
        {{2, 2}, {350, 50}, false, glm::vec2(44, 100)}, // a high-density display
        {{1, 1}, {100, 100}, false, std::nullopt},      // on the black bar
        {{1, 1}, {100, 100}, true, glm::vec2(0, 100)},  // a held finger slides to the edge
        {{1, 1}, {1900, 2000}, true, glm::vec2(607, 1079)},
    };
    for (const Case& c : cases)
        EXPECT_EQ(DesktopApp::ViewPoint(view, c.pixelsPerPoint, c.window, c.held), c.expected)
            << c.window.x << "," << c.window.y;
}

struct Quitter : Component {
    RW_COMPONENT(Quitter)
    Quitter() : Component(Ticks::Update) {}
    int frames = 0;
    int* quitHooks = nullptr;
    void Update() override {
        if (++frames == 3) World::Current().Quit();
    }
    void OnApplicationQuit() override { ++*quitHooks; }
};

TEST(DesktopApp, RunsFramesOnTheOffscreenDriverUntilQuitThenCallsQuitHooks) {
    const char* previous = std::getenv("SDL_VIDEODRIVER");
    std::string kept = previous ? previous : "";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    auto app = DesktopApp::Open({"test", 540, 960, true});
    if (previous)
        setenv("SDL_VIDEODRIVER", kept.c_str(), 1);
    else
        unsetenv("SDL_VIDEODRIVER");
    if (!app) GTEST_SKIP() << "no off-screen GL ES 3 context on this machine";
    Host host;
    int quitHooks = 0;
    {
        World world(host);
        world.RegisterScene("S", [](Scene&) {});
        world.LoadSceneNow("S");
        world.SetTargetFrameRate(0);
        auto& quitter = world.CreateObject("q").AddComponent<Quitter>();
        quitter.quitHooks = &quitHooks;
        EXPECT_EQ(app->Run(world), 0);
        EXPECT_EQ(quitter.frames, 3);
        EXPECT_EQ(quitHooks, 1);
        EXPECT_EQ(world.Get<Screen>().Width(), app->View().z);
        EXPECT_EQ(world.Get<Screen>().Height(), app->View().w);
        Image shot = app->Screenshot(world);
        EXPECT_EQ(shot.Width(), app->View().z);
    }
}

} // namespace
