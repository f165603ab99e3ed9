// The top bar's shortcut to the currency exchange of the shop.
#pragma once
#include "interface/menu/ShopAreaButtonView.h"

namespace rw {

class OpenExchangeAreaButtonView : public ShopAreaButtonView {
    RW_COMPONENT(OpenExchangeAreaButtonView)
};

} // namespace rw
