// AdButtonView: the chest opened by a rewarded advertisement, granted on its own answer only.
#include "menus/shop/AdButtonView.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/events/StringArgs.h"
#include "menus/shop/ChestRoll.h"

namespace rw {

// Splits opening a chest in two: the tap rolls the amounts into earnCount and asks for the
// advertisement, and RewardedDone later pays out what earnCount then holds. productId ties the two
// together, and the button listens for the answer only while it is enabled.
void AdButtonView::OnEnable() {
    ButtonViewBase::OnEnable();
    EventManager::RegisterEvent(EventTypes::RewardedDone, this, &AdButtonView::RewardedDone);
}

void AdButtonView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::RewardedDone, this, &AdButtonView::RewardedDone);
    ButtonViewBase::OnDisable();
}

void AdButtonView::OnClickButton() {
    if (ChestRoll::IsChest(ChestType)) {
        ChestRoll::Roll(ChestType, earnCount);
        EventManager::InvokeEvent(EventTypes::RewardedEvent, StringArgs(ChestRoll::AdLabel(ChestType)));
    }
    // Same order as the roll's slots: a roll of 300, 4, 2 means 300 gold, 4 energy and 2 diamonds.
    earnType = {ShopType::Gold, ShopType::Energy, ShopType::Diamond};
    EventManager::InvokeEvent(EventTypes::RewardedAd, StringArgs(productId));
}

void AdButtonView::RewardedDone(EventArgs& args) {
    // An empty productId is refused separately, because an empty text in the event would match it.
    if (dynamic_cast<StringArgs&>(args).value != productId || productId.empty() || spendType == ShopType::Money) return;
    EarnWhatYouBuy();
}

void AdButtonView::EarnWhatYouBuy() {
    // Stops at the shorter list, so a kind without an amount is skipped.
    for (size_t slot = 0; slot < earnType.size() && slot < earnCount.size(); ++slot) {
        switch (earnType[slot]) {
        case ShopType::Gold:
            EventManager::InvokeEvent(EventTypes::EarnGold, IntArgs(earnCount[slot]));
            break;
        case ShopType::Diamond:
            EventManager::InvokeEvent(EventTypes::EarnDiamond, IntArgs(earnCount[slot]));
            break;
        case ShopType::Energy:
            EventManager::InvokeEvent(EventTypes::EarnEnergy, IntArgs(earnCount[slot]));
            break;
        default:
            break;
        }
    }
    ChestRoll::ShowFlyIn(earnType, earnCount);
}

} // namespace rw
