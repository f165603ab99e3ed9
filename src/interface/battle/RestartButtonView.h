// Abandons the run, pays its kills in menu gold and starts a new battle after the game scene reloads.
#pragma once
#include "interface/views/ButtonViewBase.h"

namespace rw {

class RestartButtonView : public ButtonViewBase {
    RW_COMPONENT(RestartButtonView)
public:
    // Nobody else sets this button up, and a press needs its listener: it prepares itself.
    void Awake() override { Initialize(); }

protected:
    void OnClickButton() override;
};

} // namespace rw
