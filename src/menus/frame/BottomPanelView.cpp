/*
 * Switches the menu between its tabs: shows the chosen panel, enlarges the tab's button, raises
 * its icon and swaps the button plates. Choices come from the two bus events or from the delayed
 * first selection, and all of them go through Select. Panels and Buttons list the tabs in the same
 * order, so one index picks from both.
 */
#include "menus/frame/BottomPanelView.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/tweens/Tweens.h"
#include "engine/ui/Image.h"

namespace rw {

namespace {

void SetShown(engine::SceneObject* object, bool shown) {
    if (object) object->SetActive(shown);
}

// The icon is the button's first child, so the order of children in the scene matters.
engine::ui::RectTransform* IconOf(ButtonViewBase& button) {
    engine::SceneObject& owner = button.Owner();
    if (owner.ChildCount() == 0) return nullptr;
    return engine::ui::RectOf(owner.Child(0));
}

void TweenSize(engine::ui::RectTransform& rect, glm::vec2 size, float seconds) {
    engine::ui::RectTransform* r = &rect;
    engine::Tweens::To<glm::vec2>(
        engine::Ref<engine::Object>(r), [r] { return r->sizeDelta; }, [r](const glm::vec2& s) { r->sizeDelta = s; },
        size, seconds);
}

engine::Tween TweenPosition(engine::ui::RectTransform& rect, glm::vec2 position, float seconds) {
    engine::ui::RectTransform* r = &rect;
    return engine::Tweens::To<glm::vec2>(
        engine::Ref<engine::Object>(r), [r] { return r->anchoredPosition; },
        [r](const glm::vec2& p) { r->anchoredPosition = p; }, position, seconds);
}

} // namespace

void BottomPanelView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::ClickedBottomButton, this, &BottomPanelView::UpdateVisual);
    EventManager::RegisterEvent(EventTypes::OpenShopPanel, this, &BottomPanelView::OpenShopPanel);
}

void BottomPanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::ClickedBottomButton, this, &BottomPanelView::UpdateVisual);
    EventManager::UnregisterEvent(EventTypes::OpenShopPanel, this, &BottomPanelView::OpenShopPanel);
}

// The positions here are the tab numbers that ClickedBottomButton carries. They have to agree with
// Buttons, kMapTab and kShopTab.
std::array<engine::SceneObject*, BottomPanelView::kTabCount> BottomPanelView::Panels() const {
    return {mapPanel.Get(), heroesPanel.Get(), shopPanel.Get(), upgradePanel.Get(), knowledgePanel.Get()};
}

std::array<ButtonViewBase*, BottomPanelView::kTabCount> BottomPanelView::Buttons() const {
    return {mapButton.Get(), heroesButton.Get(), shopButton.Get(), upgradeButton.Get(), knowladgeButton.Get()};
}

void BottomPanelView::Initialize() {
    // The buttons are prepared before the routine starts, ahead of the first selection that
    // animates them.
    for (ButtonViewBase* button : Buttons())
        if (button) button->Initialize();
    StartRoutine("FirstSelection", FirstSelection());
}

engine::Routine BottomPanelView::FirstSelection() {
    // Every tab panel is shown once so that its views register their events.
    for (engine::SceneObject* panel : Panels())
        SetShown(panel, true);
    // The panels stay active together through this delay; the selection that follows hides all but
    // the map.
    co_await engine::Wait(kFirstSelectDelaySeconds);
    Select(kMapTab);
}

void BottomPanelView::UpdateVisual(EventArgs& args) {
    // The event must carry IntArgs, or the cast throws std::bad_cast.
    Select(dynamic_cast<IntArgs&>(args).value);
}

void BottomPanelView::OpenShopPanel() {
    Select(kShopTab);
}

void BottomPanelView::Select(int index) {
    OpenSelectedOne(index);
    ScaleSelectedOne(index);
    SpriteSelectedOne(index);
    // Raised for whichever tab was chosen, after panels, tweens and plates have been dealt with.
    EventManager::InvokeEvent(EventTypes::ClickedMapButton);
}

void BottomPanelView::OpenSelectedOne(int index) {
    auto panels = Panels();
    for (engine::SceneObject* panel : panels)
        SetShown(panel, false);
    // The shop builds its offers on its first enabling; it is woken once before the choice.
    SetShown(shopPanel.Get(), true);
    SetShown(shopPanel.Get(), false);
    // The test comes after the hiding, so an unknown index leaves every tab panel closed and the
    // map's extra objects as they were.
    if (index < 0 || index >= kTabCount) {
        engine::Log::Warning("Unknown button index: {}", index);
        return;
    }
    SetShown(panels[static_cast<size_t>(index)], true);
    bool map = index == kMapTab;
    // These three belong to the map tab and are hidden with any other.
    SetShown(missionPanel.Get(), map);
    SetShown(chestPanel.Get(), map);
    SetShown(mapRaws.Get(), map);
}

// Sends every button and icon back to its resting look first, then enlarges the selected one. An
// unknown index therefore leaves no tab enlarged.
void BottomPanelView::ScaleSelectedOne(int index) {
    auto buttons = Buttons();
    for (ButtonViewBase* button : buttons) {
        if (!button) continue;
        if (engine::ui::RectTransform* rect = engine::ui::RectOf(button->Owner()))
            TweenSize(*rect, reducedSize, scaleDuration);
        if (engine::ui::RectTransform* icon = IconOf(*button))
            TweenPosition(*icon, {childImageOriginalPos.x, childImageOriginalPos.y}, scaleDuration);
    }
    if (index < 0 || index >= kTabCount) return;
    ButtonViewBase* selected = buttons[static_cast<size_t>(index)];
    if (!selected) return;
    // Started later, these tweens win over the shrinking ones on the selected tab.
    if (engine::ui::RectTransform* rect = engine::ui::RectOf(selected->Owner()))
        TweenSize(*rect, selectedSize, scaleDuration);
    engine::ui::RectTransform* icon = IconOf(*selected);
    // The first-start event below hangs on the icon's tween, so a map button without an icon does
    // not raise it.
    if (!icon) return;
    engine::Tween raise = TweenPosition(*icon, {childImageTargetPos.x, childImageTargetPos.y}, scaleDuration);
    if (index != kMapTab) return;
    // The callback runs when the tween ends, and the bar may be gone by then, so it holds a Ref
    // and tests it instead of capturing this.
    engine::Ref<BottomPanelView> self(this);
    raise.OnComplete([self] {
        BottomPanelView* bar = self.Get();
        // Each selection of the map attaches this callback; the flag lets the event through once
        // for this bar.
        if (!bar || bar->gameStartedFirstTime) return;
        bar->gameStartedFirstTime = true;
        EventManager::InvokeEvent(EventTypes::OnGameStartFirstTime);
    });
}

void BottomPanelView::SpriteSelectedOne(int index) {
    auto buttons = Buttons();
    for (size_t i = 0; i < buttons.size(); ++i) {
        if (!buttons[i]) continue;
        engine::ui::Image* plate = buttons[i]->Owner().GetComponent<engine::ui::Image>();
        // The plate is changed only when the sprite is set; otherwise it keeps its present one. An
        // unknown index gives all buttons the non-selected look.
        const auto& look = static_cast<int>(i) == index ? selectedImage : nonSelectedImage;
        if (plate && look) plate->sprite = look;
    }
}

} // namespace rw
