// The top bar's weekly-rewards button: opens the weekly calendar without dimming the menu behind it.
#pragma once
#include "interface/menu/PopupButtonView.h"

namespace rw {

class OpenWeeklyRewardsPanelView : public PopupButtonView {
    RW_COMPONENT(OpenWeeklyRewardsPanelView)
public:
    static constexpr float kClearAlpha = 0.0f;

protected:
    void OnClickButton() override;
};

} // namespace rw
