// The bottom bar's map tab.
#pragma once
#include "interface/menu/BottomTabButtonView.h"

namespace rw {

class MapButtonView : public BottomTabButtonView {
    RW_COMPONENT(MapButtonView)
};

} // namespace rw
