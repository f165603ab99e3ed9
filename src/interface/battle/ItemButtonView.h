// An item shop slot's buy button: pays the price from the run gold and buys the card.
#pragma once
#include "core/enums/ItemCardType.h"
#include "interface/views/ButtonViewBase.h"

#include <cstdint>

namespace rw {

class ItemButtonView : public ButtonViewBase {
    RW_COMPONENT(ItemButtonView)
public:
    ItemCardType type = ItemCardType::Berserker;
    int32_t cost = 0;
    // The price button inside the slot, when the slot shows one: it takes the slot's state, so that a
    // price the run gold cannot cover looks like every other unaffordable price (a dimmed button),
    // and a tap on it buys like a tap anywhere on the slot.
    engine::Ref<engine::ui::Button> priceTag;

    void Initialize() override;
    void SetItemCard(ItemCardType value) { type = value; }
    ItemCardType GetItemCard() const { return type; }
    void SetCost(int32_t value) { cost = value; }
    void SetButtonInteractable(bool interactable);

    // No press animation.
    void OnPointerDown(const engine::ui::PointerEvent&) override {}
    void OnPointerExit(const engine::ui::PointerEvent&) override {}

protected:
    void OnClickButton() override;

private:
    void PressSlot();
};

} // namespace rw
