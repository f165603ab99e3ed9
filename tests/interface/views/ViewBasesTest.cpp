// The view bases and the interface tweens: one click per click however often a button is prepared,
// the press animation, labels that follow the language, switches with one listener, the safe area,
// and popups that scale, slide and flash.
#include "core/support/CoreFixture.h"

#include "core/presentation/UIAnimationManager.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "interface/views/ButtonViewBase.h"
#include "interface/views/CanvasSafeArea.h"
#include "interface/views/TextViewBase.h"
#include "interface/views/ToggleViewBase.h"

namespace {

using rw::EventManager;
using rw::EventTypes;

// Gives the tests a 1300 by 2600 screen and an active canvas that holds their nodes. The expected
// numbers below rest on these sizes, so changing the screen breaks the safe area test.
struct ViewBasesTest : coretest::CoreFixture {
    engine::SceneObject* canvas = nullptr;

    void SetUp() override {
        CoreFixture::SetUp();
        world->Get<engine::Screen>().SetSize(1300, 2600);
        canvas = &world->CreateObject("Canvas");
        canvas->AddComponent<engine::ui::RectTransform>();
        canvas->AddComponent<engine::ui::Canvas>();
    }
    // Without a parent the node hangs on the canvas. Its 400 by 200 rectangle is what the press
    // and off-screen checks calculate with.
    engine::SceneObject& Node(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = world->CreateObject(name, parent ? parent : canvas);
        object.AddComponent<engine::ui::RectTransform>().sizeDelta = {400.0f, 200.0f};
        return object;
    }
    // The cast drops a partial frame and the added one makes up for it, so a tween of the given
    // length has time to finish. Even zero seconds steps one frame.
    void Run(float seconds) { Step(static_cast<int>(seconds / kFrame) + 1); }
};

// Counts calls of the protected hook and ignores the new value, so a listener registered twice
// would show up as two changes for one switch.
struct CountingToggle : rw::ToggleViewBase {
    RW_COMPONENT(CountingToggle)
    int changes = 0;

protected:
    void OnClickToggle(bool) override { ++changes; }
};

TEST_F(ViewBasesTest, ButtonPreparedTwiceClicksOnceWithItsSoundClassAndATap) {
    engine::SceneObject& object = Node("Button");
    auto& button = object.AddComponent<engine::ui::Button>();
    auto& view = object.AddComponent<rw::ButtonViewBase>();
    view.buttonType = rw::ButtonType::NullButton; // no click sound, still the event and the tap
    view.Initialize();
    view.Initialize();
    // Watching starts after both preparations, and the pulse count is read just before the press,
    // so only what the press itself causes is measured.
    events->Watch({EventTypes::ClickAnyButton});
    int64_t pulses = world->Get<engine::Haptics>().PulseCount();
    button.Press();
    EXPECT_EQ(events->Count("ClickAnyButton"), 1);
    EXPECT_EQ(world->Get<engine::Haptics>().PulseCount(), pulses + 1);
}

TEST_F(ViewBasesTest, PressShrinksTheButtonAndLeavingGrowsItBack) {
    engine::SceneObject& object = Node("Button");
    object.AddComponent<engine::ui::Button>();
    auto& view = object.AddComponent<rw::ButtonViewBase>();
    view.Initialize();
    view.OnPointerDown({});
    Run(0.3f);
    // With the 400 by 200 node this expects 390 by 195: both sides shrink by the same factor,
    // through the size of the rectangle.
    EXPECT_NEAR(view.rectTransform->Size().x, 400.0f * 0.975f, 0.01f);
    EXPECT_NEAR(view.rectTransform->Size().y, 200.0f * 0.975f, 0.01f);
    view.OnPointerExit({});
    Run(0.3f);
    EXPECT_NEAR(view.rectTransform->Size().x, 400.0f, 0.01f);

    auto& unprepared = Node("Other").AddComponent<rw::ButtonViewBase>();
    unprepared.OnPointerDown({}); // nobody prepared it: nothing to animate, nothing thrown
    unprepared.OnPointerExit({});
}

TEST_F(ViewBasesTest, LabelFollowsTheLanguageWhileEnabledAndSurvivesAnUnknownOne) {
    rw::SaveManager& record = BootRecord();
    engine::SceneObject& object = Node("Label");
    // The object is switched off while the view is added and its names are filled in, so that the
    // first enabling already finds them. Nothing else here asks the label to write its text.
    object.SetActive(false);
    auto& label = object.AddComponent<engine::ui::Label>();
    auto& view = object.AddComponent<rw::TextViewBase>();
    view.names = {"Play", "Oyna"};
    object.SetActive(true);
    EXPECT_EQ(label.text, "Play");

    object.SetActive(false);
    // The language is an index into the names: 1 picks "Oyna". The event that follows must not
    // reach the disabled view; enabling it reads the language again, so the missed change is
    // caught up.
    record.LanguageCount = 1;
    EventManager::InvokeEvent(EventTypes::TextChange);
    EXPECT_EQ(label.text, "Play") << "a disabled label is left alone";
    object.SetActive(true);
    EXPECT_EQ(label.text, "Oyna");

    // Index 7 is past the two names, so the first one is used. The label showed "Oyna" before,
    // which proves that the text was really rewritten.
    record.LanguageCount = 7; // a stored language that does not exist
    EventManager::InvokeEvent(EventTypes::TextChange);
    EXPECT_EQ(label.text, "Play");

    view.names.clear();
    label.text = "42";
    EventManager::InvokeEvent(EventTypes::TextChange);
    EXPECT_EQ(label.text, "42") << "a label without names keeps what its subclass wrote";
}

TEST_F(ViewBasesTest, SwitchPreparedAgainStillReportsEachChangeOnce) {
    engine::SceneObject& object = Node("Toggle");
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    auto& view = object.AddComponent<CountingToggle>();
    // If each preparation added another listener, the single change below would be counted three
    // times.
    for (int i = 0; i < 3; ++i)
        view.Initialize();
    toggle.SetIsOn(true);
    EXPECT_EQ(view.changes, 1);
}

TEST_F(ViewBasesTest, SafeAreaAnchorsTheListedRectangles) {
    // The area is given as x, y, width and height, so its top edge is 100 + 2400 = 2500. Divided
    // by the screen height of 2600, the anchors run from about 0.038 to 0.962.
    world->Get<engine::Screen>().SetSafeArea({0.0f, 100.0f, 1300.0f, 2400.0f});
    engine::SceneObject& inner = Node("Inner");
    // Switched off until the list is filled, so the component is enabled with its rectangle
    // already in place.
    canvas->SetActive(false);
    auto& area = canvas->AddComponent<rw::CanvasSafeArea>();
    area.SafeAreaRect = {engine::ui::RectOf(inner)};
    canvas->SetActive(true);
    Step();
    EXPECT_EQ(area.lastSafeArea, glm::vec4(0.0f, 100.0f, 1300.0f, 2400.0f));
    EXPECT_NEAR(engine::ui::RectOf(inner)->anchorMin.y, 100.0f / 2600.0f, 1e-6f);
    EXPECT_NEAR(engine::ui::RectOf(inner)->anchorMax.y, 2500.0f / 2600.0f, 1e-6f);
}

TEST_F(ViewBasesTest, PopupFlipsWhenItsScaleStartsAndHidesItsBackgroundWhenClosed) {
    engine::SceneObject& dim = Node("Dim");
    auto& background = dim.AddComponent<engine::ui::Image>();
    engine::SceneObject& body = Node("Body", &dim);
    // The popup starts hidden, and the opening call itself has to show the background; the body is
    // its child and appears with it.
    dim.SetActive(false);
    events->Watch({EventTypes::UIFlipEvent});
    rw::UIAnimationManager::ScaleAnimation(background, *engine::ui::RectOf(body), true, 0.392f, 0.5f);
    EXPECT_TRUE(dim.ActiveSelf());
    EXPECT_EQ(events->Count("UIFlipEvent"), 0) << "not when asked, when the tween starts";
    Step();
    EXPECT_EQ(events->Count("UIFlipEvent"), 1);
    Run(0.6f);
    EXPECT_NEAR(body.LocalScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(background.color.a, 0.392f, 1e-4f);

    rw::UIAnimationManager::ScaleAnimation(background, *engine::ui::RectOf(body), false, 0.392f, 0.5f);
    // Halfway through the half second the background must still be active, since hiding it would
    // cut off the body's closing animation. The next run brings the total to 0.6 seconds, past the
    // end. The event count of 2 includes the opening flip.
    Run(0.25f);
    EXPECT_TRUE(dim.ActiveSelf()) << "still closing";
    Run(0.35f);
    EXPECT_FALSE(dim.ActiveSelf());
    EXPECT_EQ(events->Count("UIFlipEvent"), 2);
}

TEST_F(ViewBasesTest, SlidesStartOffTheCanvasAndDiagonalOnesStayPut) {
    engine::SceneObject& dim = Node("Dim");
    auto& background = dim.AddComponent<engine::ui::Image>();
    engine::SceneObject& body = Node("Body", &dim);
    auto& rect = *engine::ui::RectOf(body);
    glm::vec2 canvasSize = canvas->GetComponent<engine::ui::Canvas>()->Size();
    // The distance depends on the canvas size, not the screen size, plus the node's own side. For
    // a canvas 1000 wide, the way right would be 400 + 1250 = 1650; vertically it is half the
    // canvas height plus 200, with the sign of the direction.
    EXPECT_EQ(rw::UIAnimationManager::OffScreenPosition(rect, {1, 0}), glm::vec2(400.0f + 1.25f * canvasSize.x, 0));
    EXPECT_EQ(rw::UIAnimationManager::OffScreenPosition(rect, {0, -1}), glm::vec2(0, -0.5f * canvasSize.y - 200.0f));
    rw::UIAnimationManager::SlideAnimation(background, rect, {0.7f, 0.7f}, true, 0.5f, 0.25f);
    Run(0.3f);
    EXPECT_EQ(rect.anchoredPosition, glm::vec2(0.0f));
}

TEST_F(ViewBasesTest, FlashBlinksItsCountAndNoCountDoesNothing) {
    auto& image = Node("Image").AddComponent<engine::ui::Image>();
    // Zero and negative counts must both leave the image opaque, which is checked before the real
    // flash starts.
    rw::UIAnimationManager::FlashAnimation(image, 0, 1.0f);
    rw::UIAnimationManager::FlashAnimation(image, -2, 1.0f);
    Run(0.1f);
    EXPECT_EQ(image.color.a, 1.0f);
    rw::UIAnimationManager::FlashAnimation(image, 2, 1.0f);
    // An early look catches the alpha on its way down; without it, a flash that never ran would
    // pass the final check too.
    Run(0.125f);
    EXPECT_LT(image.color.a, 0.6f);
    Run(1.0f);
    EXPECT_NEAR(image.color.a, 1.0f, 1e-3f) << "an even number of passes ends where it began";
}

} // namespace
