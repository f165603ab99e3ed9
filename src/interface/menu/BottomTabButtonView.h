// A tab of the menu's bottom bar: a click announces the tab's index, and the bottom bar opens its
// panel. The five tabs differ only in what they announce after it.
#pragma once
#include "interface/menu/IconButtonView.h"

#include <cstdint>

namespace rw {

class BottomTabButtonView : public IconButtonView {
public:
    using IconButtonView::IconButtonView;
    int32_t buttonIndex = 0; // 0 map, 1 heroes, 2 shop, 3 upgrade, 4 knowledge

    // Performs the tab's click as a tap does.
    void ClickManuel() { OnClickButton(); }

protected:
    void OnClickButton() override;
    // What the tab announces after its index.
    virtual void AfterSelect() {}
};

} // namespace rw
