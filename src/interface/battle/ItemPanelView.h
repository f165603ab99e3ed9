// The item shop between chapters: one item card per slot, drawn by tier with better tiers more likely
// in later chapters, bought with the run's gold; slots can be locked to keep their offer, the offers
// rerolled for a rising gold price or an advertisement, and "next" leaves for the next chapter.
#pragma once
#include "core/events/CardTypeArgs.h"
#include "core/events/SceneObjectArgs.h"
#include "core/interfaces/ISaveable.h"
#include "core/tuning/InGameItemCardSettings.h"
#include "core/tuning/RerollSettings.h"
#include "engine/base/Image.h"
#include "engine/platform/Host.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/views/ButtonViewBase.h"
#include "interface/views/PanelViewBase.h"

#include <memory>
#include <optional>
#include <vector>

namespace rw {

class ItemButtonView;
class LockButtonView;
class RerollButtonView;
class RerollTextView;
class TextViewBase;

class ItemPanelView : public PanelViewBase, public ISaveable {
    RW_COMPONENT(ItemPanelView)
public:
    static constexpr float kFade = 0.392f;
    static constexpr float kOpenSeconds = 0.5f;
    static constexpr glm::vec4 kInnerColour{56 / 255.0f, 54 / 255.0f, 99 / 255.0f, 1.0f};
    static constexpr glm::vec4 kShortColour{75 / 255.0f, 75 / 255.0f, 75 / 255.0f, 1.0f};
    // A price the run gold covers is white; one it cannot cover turns red over its dimmed button.
    static constexpr glm::vec4 kPrice{1.0f};
    static constexpr glm::vec4 kShortPrice{1.0f, 0.0f, 0.0f, 1.0f};

    // One offer slot.
    struct ItemButton {
        engine::Ref<engine::ui::Image> IconImage;
        engine::Ref<engine::ui::Image> TierImage;
        engine::Ref<engine::ui::Label> DesriptionText;
        engine::Ref<engine::ui::Label> GoldText;
        engine::Ref<engine::ui::Label> NameText;
        int32_t Gold = 0;
        engine::Ref<ItemButtonView> Button;
        engine::Ref<LockButtonView> LockButton;
        bool IsLock = false;
        engine::Ref<engine::ui::Image> GlowBorder;
        engine::Ref<engine::ui::Image> InnerBG;
        const InGameItemCardSettings* ItemCard = nullptr;
        int32_t ItemCount = 0;
        // What an emptied slot shows in place of its offer: bought here, or nothing left to offer.
        engine::Ref<engine::SceneObject> BoughtMark;
        engine::Ref<engine::SceneObject> SoldOutMark;
    };

    std::vector<ItemButton> ItemButtons;
    engine::Ref<ButtonViewBase> NextWaveButton;
    engine::Ref<RerollButtonView> RerollButton;
    engine::Ref<RerollTextView> RerollCostText;
    engine::Ref<TextViewBase> GoldGameText;
    std::vector<std::shared_ptr<const engine::Image>> TierSprites;
    int32_t level = 0;
    RerollSettings rerollSettings;

    void Initialize() override;
    void OpenPanel() override;
    void ClosePanel() override;
    void CreateCards();
    // The tier of one offer after `wave` won chapters.
    TierType SelectTierBasedOnWave(int wave) const;

    void Load() override;
    void Save() override;
    void Reset() override;

    // --- handlers
    void RerollEvent();
    void LockButtonEvent(EventArgs& payload);
    void ClearButtonEvent(EventArgs& payload);

    void Awake() override;
    void OnDestroy() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<const InGameItemCardSettings*> AvailableCards() const;
    void SetButton(const InGameItemCardSettings* card, size_t index);
    enum class Emptied { Bought, SoldOut };
    void ClearSlot(ItemButton& slot, Emptied why);
    static void ShowEmptied(ItemButton& slot, std::optional<Emptied> why);
    void ShowAffordable(ItemButton& slot, bool affordable);
    void CheckButton();
    int32_t PriceOf(const InGameItemCardSettings& card) const;
    int32_t RerollPrice() const;
    void ShowRerollPrice();
};

} // namespace rw
