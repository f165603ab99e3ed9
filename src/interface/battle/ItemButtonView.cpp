// ItemButtonView: the slot's tap buys; the price button inside it mirrors the slot's state.
#include "interface/battle/ItemButtonView.h"
#include "core/events/EventManager.h"

#include "core/events/CardTypeArgs.h"
#include "core/events/IntArgs.h"

namespace rw {

void ItemButtonView::Initialize() {
    ButtonViewBase::Initialize();
    if (!priceTag) return;
    priceTag->onClick.RemoveListener(this, &ItemButtonView::PressSlot);
    priceTag->onClick.AddListener(this, &ItemButtonView::PressSlot);
}

void ItemButtonView::SetButtonInteractable(bool interactable) {
    if (auto* control = Owner().GetComponent<engine::ui::Button>()) control->interactable = interactable;
    if (priceTag) priceTag->interactable = interactable;
}

void ItemButtonView::PressSlot() {
    // The slot's own rule decides: a short price buys nothing.
    if (auto* control = Owner().GetComponent<engine::ui::Button>()) control->Press();
}

void ItemButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    EventManager::InvokeEvent(EventTypes::SpendMoney, IntArgs(cost));
    EventManager::InvokeEvent(EventTypes::BuyCard, CardTypeArgs(type));
}

} // namespace rw
