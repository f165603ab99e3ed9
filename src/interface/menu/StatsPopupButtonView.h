// The map tab's statistics button: fills the lifetime statistics popup, then opens it.
#pragma once
#include "interface/menu/PopupButtonView.h"

namespace rw {

class StatsPopupButtonView : public PopupButtonView {
    RW_COMPONENT(StatsPopupButtonView)
protected:
    void OnClickButton() override;
};

} // namespace rw
