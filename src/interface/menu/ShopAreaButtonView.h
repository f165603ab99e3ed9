// A top-bar shortcut into the shop: a click opens the shop tab and scrolls the shop to the
// shortcut's own area. The four shortcuts differ only in their area and, for the chests, in
// answering only while their chest is ready.
#pragma once
#include "engine/ui/ScrollRect.h"
#include "interface/menu/IconButtonView.h"

namespace rw {

class ShopAreaButtonView : public IconButtonView {
public:
    using IconButtonView::IconButtonView;
    static constexpr float kMiddle = 0.5f;
    static constexpr float kQuarterSecond = 0.25f;

    engine::Ref<engine::ui::ScrollRect> scrollRect; // the shop's vertical scroll view
    float targetPosition = kMiddle;                 // normalised: 1 at the top of the shop, 0 at its end
    float scrollDuration = kQuarterSecond;          // seconds

    // Scrolls the shop to the area, with no click feedback and no event.
    void ScrollY();

protected:
    void OnClickButton() override;
};

} // namespace rw
