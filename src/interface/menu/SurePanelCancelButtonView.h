// The cancel button of the menu's confirmation popups.
#pragma once
#include "interface/menu/SurePopupButtonView.h"

namespace rw {

class SurePanelCancelButtonView : public SurePopupButtonView {
    RW_COMPONENT(SurePanelCancelButtonView)
protected:
    void OnClickButton() override {
        ButtonViewBase::OnClickButton();
        CloseSurePanel();
    }
};

} // namespace rw
