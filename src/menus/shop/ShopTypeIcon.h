// The one rule that picks a price's icon from its spend kind, shared by every screen that shows prices.
#pragma once
#include "core/enums/ShopType.h"
#include "engine/base/Image.h"

#include <memory>

namespace rw {

struct ShopTypeIcons {
    std::shared_ptr<const engine::Image> money, energy, diamond, gold, ad;
};

// The icon of a spend kind; none for the kinds that are not paid with.
inline std::shared_ptr<const engine::Image> IconForShopType(ShopType type, const ShopTypeIcons& icons) {
    switch (type) {
    case ShopType::Money:
        return icons.money;
    case ShopType::Energy:
        return icons.energy;
    case ShopType::Diamond:
        return icons.diamond;
    case ShopType::Gold:
        return icons.gold;
    case ShopType::Ad:
        return icons.ad;
    default:
        return nullptr;
    }
}

} // namespace rw
