// The close button of the menu's settings popup.
#pragma once
#include "interface/menu/PopupButtonView.h"

namespace rw {

class SettingsPopupCloseButtonView : public PopupButtonView {
    RW_COMPONENT(SettingsPopupCloseButtonView)
protected:
    void OnClickButton() override {
        ButtonViewBase::OnClickButton();
        ClosePopup();
    }
};

} // namespace rw
