// ShopValuePanelView: fills one good's row.
#include "menus/shop/ShopValuePanelView.h"

namespace rw {

// Fills one good's row with its icon and amount, passing over an icon or label that is not set.
void ShopValuePanelView::Initialize(ShopType type, std::shared_ptr<const engine::Image> sprite,
                                    const std::string& amount) {
    PanelViewBase::Initialize();
    earnType = type;
    if (icon) icon->sprite = std::move(sprite);
    if (text) text->SetText(amount);
}

} // namespace rw
