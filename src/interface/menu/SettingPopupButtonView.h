// The map tab's settings button: opens the settings popup and prepares it at every opening.
#pragma once
#include "interface/menu/PopupButtonView.h"

namespace rw {

class SettingPopupButtonView : public PopupButtonView {
    RW_COMPONENT(SettingPopupButtonView)
protected:
    void OnClickButton() override;
};

} // namespace rw
