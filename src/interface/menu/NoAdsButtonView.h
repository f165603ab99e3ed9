// The map tab's no-ads button: opens the confirmation popup of the removal of advertisements.
#pragma once
#include "interface/menu/NoAdsSurePanelBuyButtonView.h"
#include "interface/menu/NoAdsSurePanelCancelButtonView.h"

namespace rw {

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
