/*
 * Joins three event flows while enabled: the inherited visual event rewrites the energy count,
 * Always steps GameManager's energy update, and UpdateEnergyTimer rewrites the countdown.
 */
#include "interface/labels/EnergyTextView.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/flow/GameManager.h"
#include "menus/economy/StatsManager.h"

#include <algorithm>
#include <fmt/format.h>

namespace rw {

void EnergyTextView::OnEnable() {
    // The base call registers UpdateVisual; without it the count would no longer follow
    // UpdateEnergyVisual.
    MenuLabel::OnEnable();
    EventManager::RegisterEvent(EventTypes::Always, this, &EnergyTextView::UpdateEnergy);
    EventManager::RegisterEvent(EventTypes::UpdateEnergyTimer, this, &EnergyTextView::UpdateTimer);
}

void EnergyTextView::OnDisable() {
    MenuLabel::OnDisable();
    EventManager::UnregisterEvent(EventTypes::Always, this, &EnergyTextView::UpdateEnergy);
    EventManager::UnregisterEvent(EventTypes::UpdateEnergyTimer, this, &EnergyTextView::UpdateTimer);
}

void EnergyTextView::UpdateEnergy() {
    if (GameManager* game = GameManager::Instance.Get()) game->UpdateEnergy();
}

void EnergyTextView::UpdateVisual() {
    // Purchases may raise energy past the cap; the label shows it as it is.
    if (StatsManager* stats = Stats()) Show(fmt::format("{}/{}", stats->currentEnergy, kEnergyCap));
}

std::string EnergyTextView::Countdown(int32_t energy, int32_t elapsedSeconds) {
    // At the cap or above there is no next unit to wait for, so the empty text clears the timer.
    if (energy >= kEnergyCap) return {};
    // 125 elapsed seconds leave 475 of 600, shown as 07:55; anything past 600 is held at 00:00.
    int32_t remaining = std::max(kUnitSeconds - elapsedSeconds, 0);
    return fmt::format("{:02}:{:02}", remaining / 60, remaining % 60);
}

void EnergyTextView::UpdateTimer(EventArgs& args) {
    StatsManager* stats = Stats();
    engine::ui::Label* label = timerText.Get();
    if (!stats || !label) return;
    label->SetText(Countdown(stats->currentEnergy, dynamic_cast<IntArgs&>(args).value));
}

} // namespace rw
