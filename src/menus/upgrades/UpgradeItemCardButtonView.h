// One row of the upgrade screen: a card's icon, title, level bar and price, and the purchase of its
// next level for menu gold.
#pragma once
#include "core/enums/ItemCardType.h"
#include "core/tuning/ItemCardSettings.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "interface/views/ButtonViewBase.h"

#include <cstdint>

namespace rw {

class UpgradePanelView;
class StatsManager;

class UpgradeItemCardButtonView : public ButtonViewBase {
    RW_COMPONENT(UpgradeItemCardButtonView)
public:
    static constexpr float kFrameFadeSeconds = 0.2f;

    engine::Ref<engine::ui::Image> frameImage;
    engine::Ref<engine::ui::Image> itemIcon;
    engine::Ref<engine::ui::Image> itemIconBG;
    engine::Ref<engine::ui::Label> itemTitle;
    engine::Ref<engine::ui::Label> itemPrice;
    // The coin beside the price, when the row shows one: a card at its last level has no price, so
    // "MAX" stands alone.
    engine::Ref<engine::ui::Image> priceIcon;
    engine::Ref<engine::ui::Label> levelText;
    engine::Ref<engine::ui::Slider> slider;
    engine::Ref<UpgradePanelView> parent;
    int32_t count = 0;
    ItemCardType type = ItemCardType::Berserker;
    int32_t cost = 0;
    float value = 0.0f;
    int32_t level = 0;
    int32_t maxLevel = 0;

    void UpdateVisual(const ItemCardSettings& itemCardSettings, int32_t cardLevel, int32_t cardMaxLevel,
                      UpgradePanelView* upgradePanelView, int32_t index, glm::vec4 color);
    void OnPointerDown(const engine::ui::PointerEvent& event) override;
    void OnPointerExit(const engine::ui::PointerEvent& event) override;

    // The stat of the currencies that a card of `cardType` raises; none for other cards.
    static float* RaisedStat(StatsManager& stats, ItemCardType cardType);

protected:
    // Buys one level: the gold is tested again at the tap, so a stale row or a double tap cannot buy
    // past the maximum or with too little gold.
    void OnClickButton() override;

private:
    bool CanBuy() const;
    void FadeFrame(float alpha);
};

} // namespace rw
