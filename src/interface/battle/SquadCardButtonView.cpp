/*
 * Maps the slot's two flags to one creation event that carries the card's type, while the closing
 * SelectedCard carries the slot's number instead.
 */
#include "interface/battle/SquadCardButtonView.h"
#include "core/events/EventManager.h"

#include "core/events/IntArgs.h"
#include "core/events/PoolTypeArgs.h"

namespace rw {

void SquadCardButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    // IsSkill wins if both flags are set; with neither, a hero is created.
    EventTypes created = IsSkill      ? EventTypes::CreateSkill
                         : IsSpecific ? EventTypes::EarnSpecific
                                      : EventTypes::CreatePlayer;
    EventManager::InvokeEvent(created, PoolTypeArgs(Type));
    EventManager::InvokeEvent(EventTypes::Resume);
    EventManager::InvokeEvent(EventTypes::SelectedCard, IntArgs(ButtonID));
}

} // namespace rw
