// A cancel button of the no-ads popup; it also closes the popup when the purchase completes.
#pragma once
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

} // namespace rw
