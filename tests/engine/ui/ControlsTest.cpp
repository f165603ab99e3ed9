// Controls: listener identity, slider notifications, toggles in a group, the joystick and the carousel.
#include "UiFixture.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace uitest {

// Hit adds 1 and Other adds 100, so a single total shows which handlers ran and how often: 101
// means one of each.
struct Counter : Component {
    RW_COMPONENT(Counter)
    int hits = 0;
    void Hit() { ++hits; }
    void Other() { hits += 100; }
};

TEST_F(UiFixture, SameListenerTwiceThenRemovedOnceLeavesOne) {
    auto& counter = Make("counter").Owner().AddComponent<Counter>();
    Button& button = Make("button").Owner().AddComponent<Button>();
    button.onClick.AddListener(&counter, &Counter::Hit);
    // The same object and method are added twice, and the list must keep both entries. If it
    // merged them, or if the single removal below took both, the press would give 100 instead of
    // 101.
    button.onClick.AddListener(&counter, &Counter::Hit);
    button.onClick.AddListener(&counter, &Counter::Other);
    EXPECT_TRUE(button.onClick.RemoveListener(&counter, &Counter::Hit));
    button.Press();
    EXPECT_EQ(counter.hits, 101);
    // Code-added listeners go; an authored one stays.
    button.onClick.AddListener(&counter, &Counter::Hit, /*persistent=*/true);
    // Three entries remain here: a plain Hit, a plain Other and the persistent Hit. Only the last
    // survives, hence a count of 1.
    button.onClick.RemoveAllListeners();
    EXPECT_EQ(button.onClick.ListenerCount(), 1u);
}

TEST_F(UiFixture, ListenerOfADestroyedOwnerIsSkipped) {
    auto& counter = Make("counter").Owner().AddComponent<Counter>();
    Button& button = Make("button").Owner().AddComponent<Button>();
    int others = 0;
    button.onClick.AddListener(&counter, &Counter::Hit);
    button.onClick.AddListener(&button, "after", [&] { ++others; });
    // From here on, counter refers to a destroyed object, so the result is read from others
    // instead. The "after" listener was added behind the dead one, so its count of 1 also shows
    // that skipping an entry does not end the walk through the list.
    world->Destroy(counter.Owner());
    Step();
    button.Press();
    EXPECT_EQ(others, 1);
}

TEST_F(UiFixture, SliderClampsAndNotifiesOnlyOnRealChanges) {
    Slider& slider = Make("slider").Owner().AddComponent<Slider>();
    slider.minValue = 0;
    slider.maxValue = 10;
    slider.wholeNumbers = true;
    std::vector<float> heard;
    slider.onValueChanged.AddListener(&slider, "note", [&](float v) { heard.push_back(v); });
    // Values are rounded and clamped before the comparison that decides on a notice. 3.2 gives 3,
    // 3.4 gives 3 again and is silent, 25 gives 10, 12 also gives 10 and is silent, -4 gives 0, 0
    // is silent, and 7 is news.
    for (float v : {3.2f, 3.4f, 25.0f, 12.0f, -4.0f, 0.0f, 7.0f})
        slider.SetValue(v);
    EXPECT_EQ(heard, (std::vector<float>{3, 10, 0, 7}));
    // The value does move to 2, but heard keeps its four entries.
    slider.SetValueWithoutNotify(2);
    slider.SetRange(0, 10); // unchanged range: no news
    EXPECT_EQ(heard.size(), 4u);
    EXPECT_FLOAT_EQ(slider.Value(), 2);
}

TEST_F(UiFixture, SliderFollowsTheFingerAndMovesItsFill) {
    RectTransform& area = Make("slider");
    area.Place({0.5f, 0.5f}, {1000, 100});
    area.Owner().AddComponent<Image>();
    Slider& slider = area.Owner().AddComponent<Slider>();
    RectTransform& fill = Make("fill", &area);
    slider.fillRect = fill;
    // The slider is 1000 units wide around x = 1300, so it spans 800 to 1800. A tap at 1550 lies
    // 750 units along, which gives the value 0.75 and a fill 750 wide.
    Tap(ToScreen({1300 + 250, 2600}));
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-3f);
    EXPECT_NEAR(fill.Size().x, 750.0f, 1e-2f);
    // The next tap would mean 0.25. With dragging off it is ignored, so the earlier 0.75 has to
    // remain.
    slider.draggable = false;
    Tap(ToScreen({1300 - 250, 2600}));
    EXPECT_NEAR(slider.Value(), 0.75f, 1e-3f);
}

TEST_F(UiFixture, ToggleGroupKeepsOneOn) {
    auto& group = Make("tabs").Owner().AddComponent<ToggleGroup>();
    std::vector<Toggle*> tabs;
    for (int i = 0; i < 3; ++i) {
        Toggle& t = Make("tab" + std::to_string(i)).Owner().AddComponent<Toggle>();
        t.SetGroup(&group);
        tabs.push_back(&t);
    }
    int changes = 0;
    // Only the middle tab is counted. It changes once, when switched on; the refused switch-off
    // must not notify, or the count would be 2.
    tabs[1]->onValueChanged.AddListener(tabs[1], "count", [&](bool) { ++changes; });
    tabs[0]->SetIsOn(true);
    // Switching this tab on makes the group switch the first one off, with no call on the first
    // tab itself.
    tabs[1]->SetIsOn(true);
    EXPECT_FALSE(tabs[0]->IsOn());
    EXPECT_TRUE(tabs[1]->IsOn());
    tabs[1]->SetIsOn(false); // the only one on stays on
    EXPECT_TRUE(tabs[1]->IsOn());
    EXPECT_EQ(changes, 1);
}

TEST_F(UiFixture, JoystickAppearsUnderTheFingerAndReportsNormalisedDrag) {
    RectTransform& area = Make("joystick");
    area.Stretch();
    // An invisible image is still a raycast target, so the stretched area takes a finger put down
    // anywhere on it.
    area.Owner().AddComponent<Image>().color.a = 0.0f;
    auto& stick = area.Owner().AddComponent<Joystick>();
    RectTransform& ring = Make("ring", &area);
    ring.Place({0.5f, 0.5f}, {400, 400});
    RectTransform& knob = Make("knob", &ring);
    stick.background = ring;
    stick.knob = knob;
    stick.radius = 200;
    std::vector<glm::vec2> moves;
    stick.onMove.AddListener(&stick, "note", [&](glm::vec2 v) { moves.push_back(v); });
    Step();
    EXPECT_FALSE(ring.Owner().ActiveSelf());
    glm::vec2 down = ToScreen({600, 1000});
    Input& input = world->Get<Input>();
    // Each input is followed by a Step so that it is handled in its own frame, which gives moves
    // one entry per change.
    input.PointerDown(down);
    Step();
    EXPECT_TRUE(ring.Owner().ActiveSelf());
    EXPECT_NEAR(ring.ScreenRect().Center().x, down.x, 1e-2f);
    input.PointerMove(down + glm::vec2(50, 0)); // 100 canvas units: half the radius
    Step();
    // Pixel y grows downward while the reported y grows upward, so a downward drag reads as
    // negative. 500 pixels are 1000 canvas units, five times the radius, and are cut to -1.
    input.PointerMove(down + glm::vec2(0, 500)); // far below: clamped to length 1
    Step();
    input.PointerUp(down);
    Step();
    // The press alone reports nothing. The entries are the two drags and a final zero on release,
    // which tells listeners to stop.
    ASSERT_EQ(moves.size(), 3u);
    EXPECT_NEAR(moves[0].x, 0.5f, 1e-3f);
    EXPECT_NEAR(moves[1].y, -1.0f, 1e-3f);
    EXPECT_EQ(moves[2], glm::vec2(0.0f));
    EXPECT_FALSE(ring.Owner().ActiveSelf());
}

TEST_F(UiFixture, CarouselReportsFirstPageAndSnapsToTheNearest) {
    RectTransform& view = Make("carousel");
    view.Place({0.5f, 0.5f}, {1000, 800});
    view.Owner().AddComponent<Image>().color.a = 0.0f;
    auto& scroll = view.Owner().AddComponent<ScrollRect>();
    scroll.horizontal = true;
    scroll.vertical = false;
    RectTransform& content = Make("pages", &view);
    content.SetAnchors({0, 0}, {0, 1});
    // With the anchor and pivot on the left edge, anchoredPosition.x is the offset of the strip's
    // left side, so page p is in view at -1000 * p.
    content.pivot = {0, 0.5f};
    content.sizeDelta = {5000, 0};
    auto& row = content.Owner().AddComponent<HorizontalLayoutGroup>();
    // Pages keep their own width of 1000, and five of them fill the 5000 units of the content.
    // Only their height is driven by the row.
    row.childControlSize = {false, true};
    row.childForceExpand = {false, true};
    for (int i = 0; i < 5; ++i)
        Make("page" + std::to_string(i), &content).sizeDelta = {1000, 800};
    scroll.content = content;
    auto& carousel = view.Owner().AddComponent<Carousel>();
    carousel.startPage = 2;
    std::vector<int> selected;
    carousel.onSelectionChanged.AddListener(&carousel, "note", [&](int p) { selected.push_back(p); });
    Step();
    Step();
    EXPECT_EQ(selected, (std::vector<int>{2}));
    EXPECT_NEAR(content.anchoredPosition.x, -2000.0f, 1.0f);
    // Carry page 3 most of the way in slowly, then let go: it snaps to page 3.
    glm::vec2 from = ToScreen({1300 + 300, 2600});
    // 350 pixels are 700 canvas units, which carries the strip from -2000 to about -2700. The
    // nearest page position is -3000, so page 3 wins over page 2.
    Drag(from, from - glm::vec2(350, 0), 40);
    // The snap takes several frames, so the position is checked only after it has had time to
    // settle.
    for (int i = 0; i < 120; ++i)
        Step();
    EXPECT_EQ(selected, (std::vector<int>{2, 3}));
    EXPECT_NEAR(content.anchoredPosition.x, -3000.0f, 1.0f);
    // The arrows step one page; past the last there is nothing more to report.
    carousel.Next();
    carousel.Next();
    for (int i = 0; i < 120; ++i)
        Step();
    EXPECT_EQ(selected, (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(carousel.PageObject(4)->Name(), "page4");
}

} // namespace uitest
