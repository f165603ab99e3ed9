// The bottom bar's upgrades tab: the upgrade rows are drawn again.
#pragma once
#include "interface/menu/BottomTabButtonView.h"

namespace rw {

class UpgradeButtonView : public BottomTabButtonView {
    RW_COMPONENT(UpgradeButtonView)
protected:
    void AfterSelect() override;
};

} // namespace rw
