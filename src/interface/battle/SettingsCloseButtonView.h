// Closes the battle's settings popup and resumes the run, unless another popup is open or on its way.
#pragma once
#include "interface/views/ButtonViewBase.h"

namespace rw {

class SettingsCloseButtonView : public ButtonViewBase {
    RW_COMPONENT(SettingsCloseButtonView)
public:
    // Nobody else sets this button up, and a press needs its listener: it prepares itself.
    void Awake() override { Initialize(); }

protected:
    void OnClickButton() override;
};

} // namespace rw
