// The bottom bar's shop tab.
#pragma once
#include "interface/menu/BottomTabButtonView.h"

namespace rw {

class ShopButtonView : public BottomTabButtonView {
    RW_COMPONENT(ShopButtonView)
};

} // namespace rw
