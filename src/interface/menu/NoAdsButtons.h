// The removal of advertisements: the map tab's button opens a confirmation popup whose buy button
// asks the store for the purchase and whose two cancel buttons close it.
#pragma once
#include "core/tuning/BuyShopSettings.h"
#include "interface/menu/SurePopupButtonView.h"

namespace rw {

class NoAdsSurePanelCancelButtonView : public SurePopupButtonView {
    RW_COMPONENT(NoAdsSurePanelCancelButtonView)
public:
    // Also closes the popup when the purchase completes while it is open.
    void OnEnable() override;
    void OnDisable() override;

protected:
    void OnClickButton() override;

private:
    void Close() { CloseSurePanel(); }
};

class NoAdsSurePanelBuyButtonView : public SurePopupButtonView {
    RW_COMPONENT(NoAdsSurePanelBuyButtonView)
public:
    BuyShopSettings noAds;

protected:
    // Asks for the purchase and closes the popup, with no click sound.
    void OnClickButton() override;
};

class NoAdsButtonView : public SurePopupButtonView {
    RW_COMPONENT(NoAdsButtonView)
public:
    engine::Ref<NoAdsSurePanelCancelButtonView> xcancelButtonView;
    engine::Ref<NoAdsSurePanelCancelButtonView> cancelButtonView;
    engine::Ref<NoAdsSurePanelBuyButtonView> buyButton;

protected:
    void OnClickButton() override;
};

} // namespace rw
