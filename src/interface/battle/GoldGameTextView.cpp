/*
 * Prints the run gold at setup and again on UpdateGameGoldVisual, for which it is registered from
 * OnEnable to OnDisable.
 */
#include "interface/battle/GoldGameTextView.h"
#include "core/events/EventManager.h"

#include "interface/battle/BattleRefs.h"

namespace rw {

void GoldGameTextView::Initialize() {
    TextViewBase::Initialize();
    ShowGold();
}

// Reads the current total afresh, so the event needs no amount.
void GoldGameTextView::ShowGold() {
    if (textLabel) textLabel->SetText(std::to_string(battle::RunGold()));
}

void GoldGameTextView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::UpdateGameGoldVisual, this, &GoldGameTextView::ShowGold);
}

void GoldGameTextView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::UpdateGameGoldVisual, this, &GoldGameTextView::ShowGold);
}

} // namespace rw
