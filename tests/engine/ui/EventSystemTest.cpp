// The hit test and pointer routing: what is on top takes the finger, what is hidden or locked cannot
// be pressed, and a release sends exit.
#include "UiFixture.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollRect.h"

namespace uitest {

// Records the pointer notifications an object receives.
struct PointerLog : Component, IPointerDownHandler, IPointerUpHandler, IPointerExitHandler {
    RW_COMPONENT(PointerLog)
    std::vector<std::string>* log = nullptr;
    // The handlers use log without a check, so it must be set before the object receives a pointer
    // event. Objects that share one vector also record the order of events between them.
    void OnPointerDown(const PointerEvent&) override { log->push_back(Owner().Name() + ":down"); }
    void OnPointerUp(const PointerEvent&) override { log->push_back(Owner().Name() + ":up"); }
    void OnPointerExit(const PointerEvent&) override { log->push_back(Owner().Name() + ":exit"); }
};

struct EventFixture : UiFixture {
    std::vector<std::string> log;
    int clicks = 0;
    // The middle of the canvas, where MakeButton puts its buttons unless a test moves them.
    glm::vec2 center = ToScreen({1300, 2600});

    // Without a parent the button goes directly under the canvas. The Image gives the pointer
    // something to hit, and PointerLog sits on the same object, so clicks and raw notifications
    // can be compared.
    Button& MakeButton(const std::string& name, RectTransform* parent = nullptr) {
        RectTransform& r = Make(name, parent);
        r.Place({0.5f, 0.5f}, {400, 200});
        r.Owner().AddComponent<Image>();
        auto& b = r.Owner().AddComponent<Button>();
        b.onClick.AddListener(this, "count", [this] { ++clicks; });
        r.Owner().AddComponent<PointerLog>().log = &log;
        return b;
    }
    // Call this after making the button: a later sibling lies on top, and the cover blocks only
    // what was made before it.
    Image& MakeCover(float alpha) {
        RectTransform& r = Make("cover");
        r.Stretch();
        auto& image = r.Owner().AddComponent<Image>();
        image.color.a = alpha;
        return image;
    }
};

TEST_F(EventFixture, TapClicksAndReleaseSendsExit) {
    MakeButton("play");
    Tap(center);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(log, (std::vector<std::string>{"play:down", "play:up", "play:exit"}));
}

TEST_F(EventFixture, LaterSiblingCoversAndTransparentImageStillBlocks) {
    MakeButton("under");
    Image& cover = MakeCover(0.0f); // fully transparent, still a raycast target
    Tap(center);
    EXPECT_EQ(clicks, 0);
    EXPECT_TRUE(log.empty());
    // The cover takes the hit but handles no press, so the result is null and not the button
    // underneath.
    EXPECT_EQ(world->Get<EventSystem>().PressTargetAt(center), nullptr);

    cover.raycastTarget = false;
    Tap(center);
    EXPECT_EQ(clicks, 1);
}

TEST_F(EventFixture, HiddenDisabledLockedOrPassThroughCases) {
    struct Case {
        const char* name;
        std::function<void(Button&, Image& cover, CanvasGroup& group)> change;
        int expectClicks;
    };
    const Case cases[] = {
        {"inactive button", [](Button& b, Image&, CanvasGroup&) { b.Owner().SetActive(false); }, 0},
        {"disabled button", [](Button& b, Image&, CanvasGroup&) { b.SetEnabled(false); }, 0},
        {"not interactable", [](Button& b, Image&, CanvasGroup&) { b.interactable = false; }, 0},
        {"group locked", [](Button&, Image&, CanvasGroup& g) { g.interactable = false; }, 0},
        {"cover passes through",
         [](Button&, Image& c, CanvasGroup&) { c.Owner().AddComponent<CanvasGroup>().blocksRaycasts = false; }, 1},
        {"cover inactive", [](Button&, Image& c, CanvasGroup&) { c.Owner().SetActive(false); }, 1},
    };
    // The panel, button and cover are built anew for each case, so one case's change cannot leak
    // into the next.
    for (const Case& c : cases) {
        RectTransform& panel = Make("panel");
        panel.Stretch();
        // The group sits on the button's parent, so the "group locked" case also checks that the
        // lock reaches children.
        auto& group = panel.Owner().AddComponent<CanvasGroup>();
        Button& b = MakeButton("button", &panel);
        Image& cover = MakeCover(0.0f);
        c.change(b, cover, group);
        // With the cover still blocking, these cases would see 0 clicks whatever the button's
        // state. The cases expecting 1 keep the blocker, so only their own change can let the tap
        // through.
        if (c.expectClicks == 0) cover.raycastTarget = false; // only the button's own state decides
        Tap(center);
        EXPECT_EQ(clicks, c.expectClicks) << c.name;
        clicks = 0;
        world->Destroy(panel.Owner());
        // The cover hangs under the canvas, not the panel, so it needs its own destroy. Left
        // alive, it could affect the taps of later cases.
        world->Destroy(cover.Owner());
        Step();
    }
}

TEST_F(EventFixture, LeavingTheButtonWhileHeldSendsExitAndNoClick) {
    MakeButton("play");
    Input& input = world->Get<Input>();
    input.PointerDown(center);
    Step();
    input.PointerMove(center + glm::vec2(0, 400)); // well outside the 100-pixel-high button
    Step();
    input.PointerUp(center + glm::vec2(0, 400));
    Step();
    EXPECT_EQ(clicks, 0);
    // The exit comes as soon as the finger leaves, before the release, unlike a plain tap where it
    // comes last. The up still goes to the button that was pressed, though the finger is no longer
    // over it.
    EXPECT_EQ(log, (std::vector<std::string>{"play:down", "play:exit", "play:up"}));
}

TEST_F(EventFixture, DraggingAListUnderAButtonScrollsWithoutClicking) {
    RectTransform& view = Make("view");
    view.Stretch();
    view.Owner().AddComponent<Image>().color.a = 0.0f;
    auto& scroll = view.Owner().AddComponent<ScrollRect>();
    RectTransform& content = Make("content", &view);
    content.SetAnchors({0, 1}, {1, 1});
    // With the anchors and pivot at the top, anchoredPosition.y starts at 0 and grows as the list
    // scrolls up. The height of 20000 leaves ample room for the 600 units expected below.
    content.pivot = {0.5f, 1};
    content.sizeDelta = {0, 20000};
    scroll.content = content;
    // Without inertia the content stops where the finger stops, so the distance can be checked
    // exactly.
    scroll.inertia = false;
    RectTransform& rowRect = *RectOf(MakeButton("row", &content).Owner());
    rowRect.Place({0.5f, 1.0f}, {400, 200}, {0, -300});
    Step();
    glm::vec2 row = rowRect.ScreenRect().Center();
    // The drag starts on the button, yet the list around it has to take over the movement, and the
    // release must then not count as a click.
    Drag(row, row - glm::vec2(0, 300));
    EXPECT_EQ(clicks, 0);
    EXPECT_NEAR(content.anchoredPosition.y, 600.0f, 1.0f); // 300 pixels are 600 canvas units
}

TEST_F(EventFixture, VisibleElementsListPressableControlsAndLabels) {
    Button& play = MakeButton("play");
    RectTransform& text = Make("caption", RectOf(play.Owner()));
    text.Stretch();
    auto& label = text.Owner().AddComponent<Label>();
    label.text = "<color=#FFDD00>OYNA</color>";
    Button& locked = MakeButton("locked");
    locked.interactable = false;
    // Both buttons are made at the centre, so the later one would cover the first and spoil its
    // reachable flag. Moving it 600 units up clears the 200-unit height.
    RectOf(locked.Owner())->anchoredPosition = {0, 600};
    auto elements = world->Get<EventSystem>().VisibleElements();
    // The play button and its caption are listed; the locked button is left out because it cannot
    // be pressed.
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0].kind, ElementKind::Button);
    EXPECT_EQ(elements[0].path, "Canvas/play");
    EXPECT_NEAR(elements[0].screenRect.Width(), 200.0f, 1e-3f);
    EXPECT_EQ(elements[1].kind, ElementKind::Label);
    // The listed text is what the player sees, with the colour tags removed.
    EXPECT_EQ(elements[1].text, "OYNA");
    EXPECT_TRUE(elements[0].reachable);
    EXPECT_TRUE(elements[1].reachable); // the label sits on its own button
    MakeCover(0.0f);                    // a blocker over everything: still listed, no longer reachable
    // The earlier list is a snapshot, so it has to be fetched again to take the cover into
    // account.
    elements = world->Get<EventSystem>().VisibleElements();
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_FALSE(elements[0].reachable);
    EXPECT_FALSE(elements[1].reachable);
}

} // namespace uitest
