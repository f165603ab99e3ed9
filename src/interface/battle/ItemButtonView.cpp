#include "interface/battle/ItemButtonView.h"
#include "core/events/EventManager.h"

#include "core/events/CardTypeArgs.h"
#include "core/events/IntArgs.h"

namespace rw {

void ItemButtonView::SetButtonInteractable(bool interactable) {
    if (auto* control = Owner().GetComponent<engine::ui::Button>()) control->interactable = interactable;
}

void ItemButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    EventManager::InvokeEvent(EventTypes::SpendMoney, IntArgs(cost));
    EventManager::InvokeEvent(EventTypes::BuyCard, CardTypeArgs(type));
}

} // namespace rw
