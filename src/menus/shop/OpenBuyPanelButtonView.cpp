// OpenBuyPanelButtonView: a real-money offer to the store, every other through the confirmation panel.
#include "menus/shop/OpenBuyPanelButtonView.h"

#include "core/events/EventManager.h"
#include "core/events/StringArgs.h"
#include "core/presentation/UIAnimationManager.h"
#include "menus/shop/BuyButtonView.h"
#include "menus/shop/ChestRoll.h"

namespace rw {

void OpenBuyPanelButtonView::SetSpendType(ShopType type, int32_t count) {
    spendType = type;
    spendCount = count;
}

void OpenBuyPanelButtonView::SetEarnType(ShopType type, int32_t count) {
    earnType.resize(std::max<size_t>(earnType.size(), 1));
    earnCount.resize(earnType.size());
    earnType[0] = type;
    earnCount[0] = count;
}

void OpenBuyPanelButtonView::SetEarnTypes(std::vector<ShopType> types, std::vector<int32_t> counts) {
    counts.resize(types.size());
    earnType = std::move(types);
    earnCount = std::move(counts);
}

void OpenBuyPanelButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    if (spendType == ShopType::Money) {
        // The store glue grants the goods when the store reports the purchase.
        EventManager::InvokeEvent(EventTypes::BuyWithMoney, StringArgs(productId));
        return;
    }
    OpenSurePanel();
    HandOfferToPayButton();
}

void OpenBuyPanelButtonView::OpenSurePanel() {
    if (background && surePanel)
        UIAnimationManager::ScaleAnimation(*background, *surePanel, true, kOpenFade, kOpenSeconds);
}

void OpenBuyPanelButtonView::HandOfferToPayButton() {
    BuyButtonView* pay = payButton.Get();
    if (!pay) return;
    pay->Initialize();
    pay->spendCount = spendCount;
    pay->spendType = spendType;
    ChestRoll::Roll(ChestType, earnCount);
    pay->earnType = earnType;
    pay->earnCount = earnCount;
    pay->SetImageText(spendType, spendCount);
    pay->productId = productId;
    pay->cardType = squadCardType;
    // Every opening sets the state for this price; an advertisement price is never payable here.
    pay->CheckIfCanBuy();
    if (spendType != ShopType::Ad) EventManager::InvokeEvent(EventTypes::CheckEnoughStat);
}

} // namespace rw
