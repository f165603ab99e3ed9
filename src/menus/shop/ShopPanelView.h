// The shop tab. Only what the menu frame calls, until the class itself is built.
#pragma once
#include "interface/views/PanelViewBase.h"

namespace rw {

class ShopPanelView : public PanelViewBase {
    RW_COMPONENT(ShopPanelView)
public:
    // Rebuilds the skin offers after a skin was earned.
    void CreateSkinPackage() {}
};

} // namespace rw
