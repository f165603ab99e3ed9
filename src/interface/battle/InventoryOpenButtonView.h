// Opens the inventory of the run's skills over the paused battle.
#pragma once
#include "interface/views/ButtonViewBase.h"

namespace rw {

class InventoryOpenButtonView : public ButtonViewBase {
    RW_COMPONENT(InventoryOpenButtonView)
public:
    // Nobody else sets this button up, and a press needs its rectangle: it prepares itself.
    void Awake() override { Initialize(); }

protected:
    void OnClickButton() override;
};

} // namespace rw
