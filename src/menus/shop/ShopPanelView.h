// The shop tab: its sections of offers and the icon of each currency. The sections are built by the
// shop's cells; this holds what the pay buttons and the menu frame call.
#pragma once
#include "core/enums/ShopType.h"
#include "engine/base/Image.h"
#include "interface/views/PanelViewBase.h"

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
        switch (type) {
        case ShopType::Money:
            return moneyIcon;
        case ShopType::Energy:
            return energyIcon;
        case ShopType::Diamond:
            return diamondIcon;
        case ShopType::Gold:
            return goldIcon;
        case ShopType::Ad:
            return adIcon;
        default:
            return nullptr;
        }
    }
};

} // namespace rw
