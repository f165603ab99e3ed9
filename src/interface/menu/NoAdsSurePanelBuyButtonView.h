// The no-ads popup's buy button: asks the store for the removal of advertisements.
#pragma once
#include "core/tuning/BuyShopSettings.h"
#include "interface/menu/SurePopupButtonView.h"

namespace rw {

class NoAdsSurePanelBuyButtonView : public SurePopupButtonView {
    RW_COMPONENT(NoAdsSurePanelBuyButtonView)
public:
    BuyShopSettings noAds;

protected:
    // Asks for the purchase and closes the popup, with no click sound.
    void OnClickButton() override;
};

} // namespace rw
