/*
 * Keeps the level bar in step with menu experience: it refreshes once at initialization and on
 * each UpdateMenuExpVisual while enabled, reading the numbers from StatsManager each time.
 */
#include "interface/labels/MenuLevelSliderView.h"

#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "interface/labels/SliderFill.h"
#include "menus/economy/StatsManager.h"

namespace rw {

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

void MenuLevelSliderView::UpdateVisual() {
    GameManager* game = GameManager::Instance.Get();
    StatsManager* stats = game ? game->StatsManager.Get() : nullptr;
    if (!stats || !slider) return;
    // The new maximum is set first, since the fill aims at raw experience: after a level change,
    // 150 of 200 would not fit a bar still ending at 100.
    slider->SetRange(slider->minValue, static_cast<float>(stats->currentMaxExp));
    FillSliderTo(*slider, static_cast<float>(stats->currentExp), kFillSeconds);
}

} // namespace rw
