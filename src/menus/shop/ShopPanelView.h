// The shop tab: builds its five sections of offers (chests, currency packs, energy packs, exchange,
// skins) from their tuning lists, each as clones of the section's hidden template, and holds the
// icon of each currency that the cells and the pay buttons show.
#pragma once
#include "core/enums/ShopType.h"
#include "core/tuning/BuyShopSettings.h"
#include "core/tuning/ChestShopSettings.h"
#include "core/tuning/SkinShopSettings.h"
#include "core/tuning/TranslateShopSettings.h"
#include "engine/base/Image.h"
#include "interface/views/PanelViewBase.h"
#include "menus/shop/ShopTypeIcon.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace rw {

struct EventArgs;
class ShopChestPanelView;
class ShopSlotPanelView;
class ShopTransitionPanelView;
class SkinShopPanelView;

class ShopPanelView : public PanelViewBase {
    RW_COMPONENT(ShopPanelView)
public:
    std::vector<ChestShopSettings> chestShopSettings;
    std::vector<BuyShopSettings> shopSettings;   // currency packs
    std::vector<BuyShopSettings> energySettings; // energy packs
    std::vector<TranslateShopSettings> translateSettings;
    std::vector<SkinShopSettings> skinShopSettings;
    engine::Ref<engine::SceneObject> chestContainer;
    engine::Ref<ShopChestPanelView> chestOrderTemplate;
    engine::Ref<engine::SceneObject> shopContainer;
    engine::Ref<ShopSlotPanelView> shopOrderTemplate;
    engine::Ref<engine::SceneObject> energyContainer;
    engine::Ref<ShopSlotPanelView> energyOrderTemplate;
    engine::Ref<engine::SceneObject> translateContainer;
    engine::Ref<ShopTransitionPanelView> translateTemplate;
    engine::Ref<engine::SceneObject> skinContainer;
    engine::Ref<SkinShopPanelView> skinTemplate;
    std::shared_ptr<const engine::Image> moneyIcon;
    std::shared_ptr<const engine::Image> energyIcon;
    std::shared_ptr<const engine::Image> diamondIcon;
    std::shared_ptr<const engine::Image> goldIcon;
    std::shared_ptr<const engine::Image> adIcon;
    int32_t index = 0; // chest cells built

    // Builds the five sections, in screen order. The menu frame calls it each time the menu opens.
    void Initialize() override;
    // Rebuilds the skin section, so that an earned skin shows as owned.
    void CreateSkinPackage();
    // EarnSkin, while the shop is shown.
    void CreateSkinPackage(EventArgs& args);
    // The icon of a spend kind; none for the kinds that are not paid with.
    std::shared_ptr<const engine::Image> GetIconForShopType(ShopType type) const {
        return IconForShopType(type, {moneyIcon, energyIcon, diamondIcon, goldIcon, adIcon});
    }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void CreateChestPackage();
    void CreateShopPackage();
    void CreateEnergyPackage();
    void CreateTranslatePackage();
};

} // namespace rw
