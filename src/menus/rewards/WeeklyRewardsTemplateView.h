// One day cell of the weekly rewards: the reward's picture and text, and its available or taken look.
#pragma once
#include "core/tuning/DailyRewards.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"
#include "interface/views/ViewBase.h"

#include <cstdint>
#include <memory>

namespace rw {

// Declares a cell that is set up through Initialize with a reward, two state flags and its number,
// and can be filled again for another reward. The scene references are the parts it switches;
// rewardImage remembers which picture was chosen.
class WeeklyRewardsButtonView;

class WeeklyRewardsTemplateView : public ViewBase {
    RW_COMPONENT(WeeklyRewardsTemplateView)
public:
    // Number given to the claim button for a chest, in place of the cell's own.
    static constexpr int32_t kChestClaim = 7;
    // Counted from 0.
    static constexpr int32_t kSeventhCell = 6;
    static constexpr int32_t kChestGold = 1000;
    static constexpr int32_t kChestDiamonds = 3;
    static constexpr float kTakenAlpha = 0.3f;
    static constexpr float kChestScale = 0.75f;

    engine::Ref<engine::ui::Image> goldImage;
    engine::Ref<engine::ui::Image> diamondImage;
    engine::Ref<engine::ui::Image> energyImage;
    engine::Ref<engine::ui::Image> characterImage; // may be absent
    engine::Ref<engine::ui::Image> lightImage;
    engine::Ref<engine::ui::Image> outerLightImage;
    engine::Ref<engine::SceneObject> turningLightImage;
    engine::Ref<engine::ui::Image> frame;
    std::shared_ptr<const engine::Image> green;
    std::shared_ptr<const engine::Image> gray;
    engine::Ref<engine::ui::Label> text;
    engine::Ref<engine::SceneObject> tickImage;
    engine::Ref<WeeklyRewardsButtonView> button;
    engine::Ref<engine::ui::Mask> rectMask;
    // After Initialize, one of the pictures above, or null when the kind has none.
    engine::Ref<engine::ui::Image> rewardImage;

    using ViewBase::Initialize;
    void Initialize(const DailyRewards& dailyRewards, bool isTaken, bool isAvailable, int32_t number);

    // The cell's text for `reward` in `language` (0 English, 1 Turkish).
    static std::string RewardText(const DailyRewards& reward, int32_t language);

private:
    void ResetLook(int32_t number);
    // Also changes the mask, scale and backing image, so it has to run after ResetLook, which
    // would undo that.
    engine::ui::Image* Picture(const DailyRewards& reward);
};

} // namespace rw
