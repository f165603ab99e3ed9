// Rectangle math: anchors, pivot, size delta, rotation and scale, and the screen mapping.
#include "UiFixture.h"

#include "engine/scene/SceneObject.h"

namespace uitest {

// Places rectangles under the fixture's canvas and compares their corners with numbers worked out
// by hand, first in canvas units and then in screen pixels. CanvasCorners gives the lower-left
// corner at index 0 and the upper-right at index 2, with y up. ScreenCorners and ScreenRect carry
// the same rectangle through the canvas to pixels, with y down and half a pixel per unit at the
// fixture's screen size. The last tests cover a canvas nested in another and one that follows a
// scene object.
struct RectCase {
    const char* name;
    glm::vec2 anchorMin, anchorMax, pivot, position, sizeDelta;
    glm::vec2 expectMin, expectMax; // canvas units inside a 1000 x 500 parent at the canvas origin
};

TEST_F(UiFixture, AnchorsPivotAndSizeDeltaPlaceTheRectangle) {
    // With separate anchors, sizeDelta is added to the span between them: the stretched inset is
    // 1000 - 40 by 500 - 20, so 960 x 480 centred in the parent. With a single anchor point it is
    // the size itself.
    const RectCase cases[] = {
        {"centred point", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50}, {450, 225}, {550, 275}},
        {"top-right pivot", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {100, 50}, {890, 430}, {990, 480}},
        {"stretched inset", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -20}, {20, 10}, {980, 490}},
        {"bottom strip", {0, 0}, {1, 0}, {0.5f, 0}, {0, 30}, {0, 80}, {0, 30}, {1000, 110}},
        {"offset pivot", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {10, 10}, {100, 100}, {510, 260}, {610, 360}},
    };
    RectTransform& parent = Make("parent");
    parent.Place({0, 0}, {1000, 500});
    for (const RectCase& c : cases) {
        RectTransform& r = Make(c.name, &parent);
        r.anchorMin = c.anchorMin;
        r.anchorMax = c.anchorMax;
        r.pivot = c.pivot;
        r.anchoredPosition = c.position;
        r.sizeDelta = c.sizeDelta;
        auto corners = r.CanvasCorners();
        EXPECT_NEAR(corners[0].x, c.expectMin.x, 1e-3f) << c.name;
        EXPECT_NEAR(corners[0].y, c.expectMin.y, 1e-3f) << c.name;
        EXPECT_NEAR(corners[2].x, c.expectMax.x, 1e-3f) << c.name;
        EXPECT_NEAR(corners[2].y, c.expectMax.y, 1e-3f) << c.name;
    }
}

TEST_F(UiFixture, CanvasIsReferenceWidthAndFollowsScreenShape) {
    Step();
    EXPECT_FLOAT_EQ(canvasRect->Size().x, 2600.0f);
    EXPECT_FLOAT_EQ(canvasRect->Size().y, 5200.0f);
    world->Get<engine::Screen>().SetSize(720, 1560);
    // Lays out directly, without a frame, so the new screen size must reach the canvas through
    // this call alone.
    world->Get<UiSystem>().LayoutAll();
    EXPECT_FLOAT_EQ(canvasRect->Size().x, 2600.0f);
    // The width stays fixed and the height takes the screen's shape: 1560 x 2600 / 720 is about
    // 5633.33.
    EXPECT_NEAR(canvasRect->Size().y, 1560.0f * 2600.0f / 720.0f, 0.01f);
}

TEST_F(UiFixture, RotationAndScaleTurnAboutThePivotAndReachTheScreen) {
    Step();
    RectTransform& r = Make("box");
    r.Place({0, 0}, {200, 100}, {1000, 1000}); // pivot at its lower-left, at canvas (1000, 1000)
    r.Owner().SetLocalScale(glm::vec3(2.0f, 2.0f, 1.0f));
    r.Owner().SetLocalEulerAngles({0, 0, 90});
    // Scale comes before rotation: the far corner's offset (200, 100) doubles to (400, 200), and
    // the quarter turn makes it (-200, 400).
    auto corners = r.CanvasCorners();
    // Turned a quarter counter-clockwise about (1000, 1000): the far corner goes to (800, 1400).
    EXPECT_NEAR(corners[2].x, 800.0f, 1e-2f);
    EXPECT_NEAR(corners[2].y, 1400.0f, 1e-2f);
    auto screen = r.ScreenCorners();
    ASSERT_TRUE(screen);
    glm::vec2 expect = ToScreen({800, 1400});
    // Screen corners are numbered differently: index 1 here is the corner CanvasCorners gives at
    // index 2.
    EXPECT_NEAR((*screen)[1].x, expect.x, 1e-2f);
    EXPECT_NEAR((*screen)[1].y, expect.y, 1e-2f);
    // The turned box covers x 800 to 1000 and y 1000 to 1400. The second point would be inside
    // only if the rotation were ignored.
    EXPECT_TRUE(r.ContainsScreenPoint(ToScreen({900, 1100})));
    EXPECT_FALSE(r.ContainsScreenPoint(ToScreen({1100, 1100})));
}

TEST_F(UiFixture, CanvasInsideACanvasIsPlacedByItsParent) {
    RectTransform& group = Make("group");
    group.Place({0, 0}, {1000, 1000}, {100, 100});
    group.Owner().AddComponent<Canvas>();
    RectTransform& inner = Make("inner", &group);
    inner.Stretch(100);
    UiRect box = inner.ScreenRect();
    EXPECT_NEAR(box.min.x, 100.0f, 1e-3f); // canvas x 200 at half a pixel per unit
    EXPECT_NEAR(box.Width(), 400.0f, 1e-3f);
    // The nested canvas is not listed on its own; only the outermost one counts.
    EXPECT_EQ(world->Get<UiSystem>().CanvasesInDrawOrder().size(), 1u);
}

TEST_F(UiFixture, WorldCanvasSitsOverItsProjectedTarget) {
    SceneObject& hero = world->CreateObject("hero");
    hero.SetPosition({3, 0, 0});
    SceneObject& barCanvas = world->CreateObject("bar");
    RectTransform& rect = barCanvas.AddComponent<RectTransform>();
    rect.sizeDelta = {200, 40};
    auto& canvas = barCanvas.AddComponent<Canvas>();
    canvas.mode = CanvasMode::WorldSpace;
    canvas.target = hero;
    canvas.worldOffset = {0, 2, 0};
    // A stand-in camera: one metre is a hundred pixels, y up, origin at (100, 1000).
    world->Get<UiSystem>().SetWorldToScreen([](const glm::vec3& p) -> std::optional<glm::vec2> {
        if (p.z < 0) return std::nullopt;
        return glm::vec2(100 + p.x * 100, 1000 - p.y * 100);
    });
    // The target point is (3, 0, 0) + (0, 2, 0), which the camera maps to (100 + 300, 1000 - 200).
    UiRect box = rect.ScreenRect();
    EXPECT_NEAR(box.Center().x, 400.0f, 1e-3f);
    EXPECT_NEAR(box.Center().y, 800.0f, 1e-3f);
    EXPECT_NEAR(box.Width(), 100.0f, 1e-3f); // 200 units at half a pixel each
    hero.SetPosition({3, 0, -5});
    EXPECT_FALSE(rect.ScreenCorners()); // behind the camera: not on screen
}

} // namespace uitest
