// OpenBuyPanelButtonView: a real-money offer to the store, every other through the confirmation panel.
#include "menus/shop/OpenBuyPanelButtonView.h"

#include "core/events/EventManager.h"
#include "core/events/StringArgs.h"
#include "core/presentation/UIAnimationManager.h"
#include "menus/shop/BuyButtonView.h"
#include "menus/shop/ChestRoll.h"

namespace rw {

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
    ChestRoll::Roll(ChestType, earnCount);
    // A copy: a grant that rebuilds this offer's cell leaves the pay button's terms intact.
    static_cast<OfferTerms&>(*pay) = *this;
    pay->SetImageText(spendType, spendCount);
    pay->cardType = squadCardType;
    // Every opening sets the state for this price; an advertisement price is never payable here.
    pay->CheckIfCanBuy();
    if (spendType != ShopType::Ad) EventManager::InvokeEvent(EventTypes::CheckEnoughStat);
}

} // namespace rw
