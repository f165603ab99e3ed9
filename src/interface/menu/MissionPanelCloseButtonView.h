// The close button of the menu's missions popup.
#pragma once
#include "interface/menu/PopupButtonView.h"

namespace rw {

class MissionPanelCloseButtonView : public PopupButtonView {
    RW_COMPONENT(MissionPanelCloseButtonView)
protected:
    void OnClickButton() override {
        ButtonViewBase::OnClickButton();
        ClosePopup();
    }
};

} // namespace rw
