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

    void SetItemCard(ItemCardType value) { type = value; }
    ItemCardType GetItemCard() const { return type; }
    void SetCost(int32_t value) { cost = value; }
    void SetButtonInteractable(bool interactable);

    // No press animation.
    void OnPointerDown(const engine::ui::PointerEvent&) override {}
    void OnPointerExit(const engine::ui::PointerEvent&) override {}

protected:
    void OnClickButton() override;
};

} // namespace rw
