/*
 * Writes the run's kill count into the label once at initialization and again on each
 * UpdateKillVisual event received while enabled.
 */
#include "interface/battle/KillTextView.h"
#include "core/events/EventManager.h"

#include "interface/battle/BattleRefs.h"

namespace rw {

void KillTextView::Initialize() {
    TextViewBase::Initialize();
    ShowKills();
}

void KillTextView::ShowKills() {
    // Without battle stats the label reads 0.
    if (textLabel) textLabel->SetText(std::to_string(battle::Stats() ? battle::Stats()->killValue : 0));
}

void KillTextView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::UpdateKillVisual, this, &KillTextView::ShowKills);
}

void KillTextView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::UpdateKillVisual, this, &KillTextView::ShowKills);
}

} // namespace rw
