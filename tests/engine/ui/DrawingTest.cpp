// What the interface hands to the renderer: fills cover the right share, nine-slices keep their
// corners, masks clip both drawing and the pointer, and later siblings come later in the list.
#include "UiFixture.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"

namespace uitest {

// The area a quad list covers, in screen pixels (quads of one image never overlap).
float CoveredArea(const DrawList2D& list) {
    float area = 0.0f;
    for (const Quad2D& q : list.Quads()) {
        // Shoelace sum: the cross products of neighbouring corners add up to twice the signed
        // area, so a 200 x 100 quad gives 40000 in size and counts as 20000. The corners must run
        // around the outline, and the modulo closes the loop from the last to the first.
        float twice = 0.0f;
        for (int i = 0; i < 4; ++i) {
            glm::vec2 a = q.corners[i], b = q.corners[(i + 1) % 4];
            twice += a.x * b.y - b.x * a.y;
        }
        // The sign depends on the winding, so it is dropped for each quad; otherwise quads wound
        // in opposite ways would cancel out.
        area += std::abs(twice) * 0.5f;
    }
    return area;
}

struct DrawFixture : UiFixture {
    Image& MakeImage(glm::vec2 size) {
        RectTransform& r = Make("image");
        r.Place({0.5f, 0.5f}, size);
        return r.Owner().AddComponent<Image>();
    }
    // Every call fills a new list, so counts and areas belong to one build. No Step is needed
    // between changing an image and building.
    DrawList2D Build() {
        DrawList2D list;
        world->Get<UiSystem>().Build(list);
        return list;
    }
};

TEST_F(DrawFixture, FillsCoverTheirShare) {
    struct Case {
        FillMethod method;
        float amount;
    };
    const Case cases[] = {{FillMethod::Horizontal, 0.3f},  {FillMethod::Vertical, 0.75f},
                          {FillMethod::Radial360, 0.125f}, {FillMethod::Radial360, 0.75f},
                          {FillMethod::Radial360, 1.0f},   {FillMethod::Horizontal, 0.0f}};
    Image& image = MakeImage({400, 200}); // 200 x 100 pixels
    image.type = ImageType::Filled;
    // One image serves all the cases, so each must set both the method and the amount, or it would
    // inherit them from the case before.
    for (const Case& c : cases) {
        image.fillMethod = c.method;
        image.fillAmount = c.amount;
        // Radial quarters are quarters of the box; an eighth of a 2:1 box is the swept triangle.
        float expect = 200.0f * 100.0f * c.amount;
        // The box reaches 100 pixels sideways and 50 up from its centre. A sweep of 45 degrees
        // from the vertical meets the top edge 50 pixels across, leaving a triangle of 1250
        // pixels, not the 2500 that an eighth of the box would be.
        if (c.method == FillMethod::Radial360 && c.amount == 0.125f) expect = 0.5f * 50.0f * 50.0f;
        EXPECT_NEAR(CoveredArea(Build()), expect, 1.0f) << int(c.method) << " " << c.amount;
    }
}

TEST_F(DrawFixture, NineSliceKeepsCornersAtAnySize) {
    Image& image = MakeImage({1000, 400});
    image.sprite = std::make_shared<engine::Image>(64, 64, glm::u8vec4(255));
    image.type = ImageType::Sliced;
    image.border = glm::vec4(16);
    image.borderScale = 2.0f; // 32 canvas units, 16 pixels on this screen
    DrawList2D list = Build();
    // The box is 500 x 200 pixels, larger than two 16-pixel borders in both directions, so none of
    // the 3 x 3 cells is empty.
    ASSERT_EQ(list.Size(), 9u);
    const Quad2D& corner = list.Quads()[0]; // bottom-left cell
    EXPECT_NEAR(corner.corners[1].x - corner.corners[0].x, 16.0f, 1e-3f);
    EXPECT_NEAR(corner.corners[3].y - corner.corners[0].y, 16.0f, 1e-3f);
    EXPECT_FLOAT_EQ(corner.uvs[0].x, 0.0f);
    // The border is 16 of the sprite's 64 texels, so the corner ends at 16 / 64 = 0.25.
    // borderScale changes the size on screen, not the part of the sprite used.
    EXPECT_FLOAT_EQ(corner.uvs[1].x, 0.25f);
}

TEST_F(DrawFixture, MaskClipsDrawingAndThePointer) {
    RectTransform& view = Make("view");
    view.Place({0.5f, 0.5f}, {1000, 1000});
    view.Owner().AddComponent<Mask>();
    RectTransform& inside = Make("inside", &view);
    inside.Place({0.5f, 0.5f}, {400, 200});
    inside.Owner().AddComponent<Image>();
    inside.Owner().AddComponent<Button>();
    RectTransform& outside = Make("outside", &view);
    // The view reaches 500 units above its centre, while this button covers 800 to 1000, so no
    // part of it shows.
    outside.Place({0.5f, 0.5f}, {400, 200}, {0, 900}); // scrolled above the view
    outside.Owner().AddComponent<Image>();
    auto& hidden = outside.Owner().AddComponent<Button>();
    int clicks = 0;
    hidden.onClick.AddListener(this, "count", [&] { ++clicks; });
    DrawList2D list = Build();
    // The image outside the view is still listed; its clip rectangle is what keeps it from
    // showing.
    ASSERT_EQ(list.Size(), 2u);
    glm::vec4 clip = list.Quads()[1].clip;
    EXPECT_NEAR(clip.y, 1300.0f - 250.0f, 1e-2f); // the view's top edge in pixels
    // The tap lands on the button's own centre, so only the mask can stop the click.
    Tap(outside.ScreenRect().Center());
    EXPECT_EQ(clicks, 0);
    auto elements = world->Get<EventSystem>().VisibleElements();
    ASSERT_EQ(elements.size(), 1u);
    EXPECT_EQ(elements[0].path, "Canvas/view/inside");
}

TEST_F(DrawFixture, LaterSiblingsAndGroupAlphaInTheList) {
    Image& first = MakeImage({100, 100});
    Image& second = MakeImage({100, 100});
    second.color = {1, 0, 0, 0.5f};
    // The group's alpha multiplies the image's own, 0.5 * 0.5 = 0.25, and leaves red, green and
    // blue alone.
    second.Owner().AddComponent<CanvasGroup>().alpha = 0.5f;
    first.color = {0, 1, 0, 1};
    DrawList2D list = Build();
    ASSERT_EQ(list.Size(), 2u);
    EXPECT_EQ(list.Quads()[0].colour, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(list.Quads()[1].colour, glm::vec4(1, 0, 0, 0.25f));
}

// Each instance keeps its own count, which shows whether the original or the clone received the
// call.
struct Opener : Component {
    RW_COMPONENT(Opener)
    int opened = 0;
    void Open() { ++opened; }
};

TEST_F(DrawFixture, ClonedButtonCallsTheClonedListener) {
    RectTransform& original = Make("card");
    auto& opener = original.Owner().AddComponent<Opener>();
    auto& button = original.Owner().AddComponent<Button>();
    // The listener's target sits on the object that is cloned, so the copy has to be pointed at
    // its own Opener. Had it kept the old target, the original would count 1 and the copy 0.
    button.onClick.AddListener(&opener, &Opener::Open);
    SceneObject& copy = world->Instantiate(original.Owner());
    copy.GetComponent<Button>()->Press();
    EXPECT_EQ(opener.opened, 0);
    EXPECT_EQ(copy.GetComponent<Opener>()->opened, 1);
}

} // namespace uitest
