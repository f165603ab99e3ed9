// A chest of the shop: its picture and its two ways to open it (its price through the confirmation
// panel, or a rewarded advertisement), both shut while the chest cools down, with the time left or
// the ready text under it.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/enums/ShopType.h"
#include "core/tuning/ChestShopSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/views/PanelViewBase.h"

#include <cstdint>
#include <string>

namespace rw {

class AdButtonView;
class ChestTimerManager;
class OpenBuyPanelButtonView;
class ShopPanelView;

class ShopChestPanelView : public PanelViewBase {
    RW_COMPONENT(ShopChestPanelView)
public:
    static constexpr int kIconPixels = 256;

    engine::Ref<rw::ChestTimerManager> ChestTimerManager;
    engine::Ref<engine::ui::Image> chestIcon;
    engine::Ref<engine::ui::Image> firstSpendIcon;
    engine::Ref<engine::ui::Image> secondSpendIcon;
    engine::Ref<engine::ui::Label> firstSpendText;
    engine::Ref<OpenBuyPanelButtonView> payButton;
    engine::Ref<AdButtonView> AdButton;
    std::string productId;
    ShopType firstSpendType = ShopType::Money;
    ShopType secondSpendType = ShopType::Money;
    ObjectType chestType = ObjectType::SilverChest;
    engine::Ref<engine::ui::Label> timerText;

    // Fills the cell from its chest; `index` is its place among the chest cells.
    void Initialize(const ChestShopSettings& chest, const ShopPanelView& shopPanelView, int32_t index);
    // Every frame while shown: the time left, or the ready text, and the buttons' state.
    void UpdateVisual();
    // "01:02:05" for a time left of 3725.9 seconds.
    static std::string FormatTimeLeft(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void SetButtonsInteractable(bool value);
};

} // namespace rw
