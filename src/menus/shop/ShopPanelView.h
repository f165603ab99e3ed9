// The shop tab: its sections of offers and the icon of each currency. The sections are built by the
// shop's cells; this holds what the pay buttons and the menu frame call.
#pragma once
#include "core/enums/ShopType.h"
#include "engine/base/Image.h"
#include "interface/views/PanelViewBase.h"
#include "menus/shop/ShopTypeIcon.h"

#include <memory>

namespace rw {

class ShopPanelView : public PanelViewBase {
    RW_COMPONENT(ShopPanelView)
public:
    std::shared_ptr<const engine::Image> moneyIcon;
    std::shared_ptr<const engine::Image> energyIcon;
    std::shared_ptr<const engine::Image> diamondIcon;
    std::shared_ptr<const engine::Image> goldIcon;
    std::shared_ptr<const engine::Image> adIcon;

    // Rebuilds the skin offers after a skin was earned.
    void CreateSkinPackage() {}
    // The icon of a spend kind; none for the kinds that are not paid with.
    std::shared_ptr<const engine::Image> GetIconForShopType(ShopType type) const {
        return IconForShopType(type, {moneyIcon, energyIcon, diamondIcon, goldIcon, adIcon});
    }
};

} // namespace rw
