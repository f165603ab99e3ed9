// Opens the inventory of the run's skills over the paused battle.
#pragma once
#include "interface/views/ButtonViewBase.h"

namespace rw {

class InventoryOpenButtonView : public ButtonViewBase {
    RW_COMPONENT(InventoryOpenButtonView)
protected:
    void OnClickButton() override;
};

} // namespace rw
