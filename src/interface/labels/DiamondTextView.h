// The top bar's diamonds.
#pragma once
#include "interface/labels/MenuLabel.h"

namespace rw {

class DiamondTextView : public MenuLabel {
    RW_COMPONENT(DiamondTextView)
public:
    void UpdateVisual() override;

protected:
    EventTypes VisualEvent() const override { return EventTypes::UpdateDiamondVisual; }
};

} // namespace rw
