// The top bar's shortcut to the diamond packs of the shop.
#pragma once
#include "interface/menu/ShopAreaButtonView.h"

namespace rw {

class OpenDiamondAreaButtonView : public ShopAreaButtonView {
    RW_COMPONENT(OpenDiamondAreaButtonView)
};

} // namespace rw
