// The top bar's shortcut to the energy packs of the shop.
#pragma once
#include "interface/menu/ShopAreaButtonView.h"

namespace rw {

class OpenEnergyAreaButtonView : public ShopAreaButtonView {
    RW_COMPONENT(OpenEnergyAreaButtonView)
};

} // namespace rw
