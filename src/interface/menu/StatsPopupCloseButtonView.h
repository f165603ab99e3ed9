// The close button of the menu's lifetime statistics popup.
#pragma once
#include "interface/menu/PopupButtonView.h"

namespace rw {

class StatsPopupCloseButtonView : public PopupButtonView {
    RW_COMPONENT(StatsPopupCloseButtonView)
protected:
    void OnClickButton() override {
        ButtonViewBase::OnClickButton();
        ClosePopup();
    }
};

} // namespace rw
