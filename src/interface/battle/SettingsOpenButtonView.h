// Opens the battle's settings popup over the paused battle.
#pragma once
#include "interface/views/ButtonViewBase.h"

namespace rw {

class SettingsOpenButtonView : public ButtonViewBase {
    RW_COMPONENT(SettingsOpenButtonView)
protected:
    void OnClickButton() override;
};

} // namespace rw
