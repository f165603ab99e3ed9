// The menu's two bars: the level bar of the top bar and the knowledge rows' bar.
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "engine/tweens/Tweens.h"
#include "interface/labels/KnowledgeSliderView.h"
#include "interface/labels/MenuLevelSliderView.h"
#include "menus/economy/StatsManager.h"

namespace rw {

namespace {

// Moves the bar from its present value to the new one. The lambdas hold a plain pointer, so they
// rely on the tween ending with the object passed as its owner.
void FillTo(engine::ui::Slider& bar, float value, float seconds) {
    engine::ui::Slider* target = &bar;
    engine::Tweens::To<float>(
        engine::Ref<engine::Object>(target), [target] { return target->Value(); },
        [target](const float& v) { target->SetValue(v); }, value, seconds);
}

} // namespace

void MenuLevelSliderView::Initialize() {
    SliderViewBase::Initialize();
    UpdateVisual();
}

void MenuLevelSliderView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::UpdateMenuExpVisual, this, &MenuLevelSliderView::UpdateVisual);
}

void MenuLevelSliderView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::UpdateMenuExpVisual, this, &MenuLevelSliderView::UpdateVisual);
}

// Runs at initialization and on each UpdateMenuExpVisual; without stats or a slider the bar stays
// as it is.
void MenuLevelSliderView::UpdateVisual() {
    GameManager* game = GameManager::Instance.Get();
    StatsManager* stats = game ? game->StatsManager.Get() : nullptr;
    if (!stats || !slider) return;
    // The range comes before the fill because the target is raw experience, not a fraction: with a
    // minimum of 0, 30 of 120 fills a quarter.
    slider->SetRange(slider->minValue, static_cast<float>(stats->currentMaxExp));
    FillTo(*slider, static_cast<float>(stats->currentExp), kFillSeconds);
}

// The value reaches the slider unscaled, so it must already fit the slider's range.
void KnowledgeSliderView::UpdateVisual(float sliderExp, float duration) {
    if (slider) FillTo(*slider, sliderExp, duration);
}

} // namespace rw
