// The top bar's menu gold.
#pragma once
#include "interface/labels/MenuLabel.h"

namespace rw {

class GoldMenuTextView : public MenuLabel {
    RW_COMPONENT(GoldMenuTextView)
public:
    void UpdateVisual() override;

protected:
    EventTypes VisualEvent() const override { return EventTypes::UpdateMenuGoldVisual; }
};

} // namespace rw
