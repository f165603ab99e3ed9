// The menu's reward fly-in: presents rewards one kind at a time (a big icon with the amount and the
// kind's word) and, at each tap, flies a small pile of that kind's icons from where the reward came
// from into its counter. It only presents: whoever calls it grants the rewards.
#pragma once
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "interface/views/ButtonViewBase.h"
#include "interface/views/ViewBase.h"
#include "menus/rewards/IconFlight.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

class RewardPileView : public ViewBase {
    RW_COMPONENT(RewardPileView)
public:
    static constexpr float kBigIconSeconds = 1.0f;
    static constexpr float kBigIconHideSeconds = 0.1f;

    engine::Ref<engine::ui::RectTransform> goldDestination;
    engine::Ref<engine::ui::RectTransform> xpDestination;
    engine::Ref<engine::ui::RectTransform> diaDestination;
    engine::Ref<engine::ui::RectTransform> energyDestination;
    engine::Ref<engine::ui::RectTransform> goldContainer;
    engine::Ref<engine::ui::RectTransform> goldTemplate;
    engine::Ref<engine::ui::RectTransform> xpContainer;
    engine::Ref<engine::ui::RectTransform> xpTemplate;
    engine::Ref<engine::ui::RectTransform> diaContainer;
    engine::Ref<engine::ui::RectTransform> diaTemplate;
    engine::Ref<engine::ui::RectTransform> energyContainer;
    engine::Ref<engine::ui::RectTransform> energyTemplate;
    engine::Ref<engine::ui::Image> goldImage;
    engine::Ref<engine::ui::Image> xpImage;
    engine::Ref<engine::ui::Image> diaImage;
    engine::Ref<engine::ui::Image> energyImage;
    engine::Ref<ButtonViewBase> button;
    engine::Ref<engine::ui::Label> text;
    engine::Ref<engine::SceneObject> light;
    engine::Ref<engine::SceneObject> shadow;
    engine::Ref<engine::ui::RectTransform> startPos;
    std::vector<std::string> rewards;
    std::vector<int32_t> amounts;
    int32_t qNumber = 0;

    // Presents the queue with a tap per reward; a new queue replaces the one being shown.
    void GetRewardsList(const std::vector<std::string>& rewardList, const std::vector<int32_t>& amountList,
                        engine::ui::RectTransform* from);
    // Flies one reward's icons at once, with no text and no tap.
    void GetSingleReward(const std::string& reward, int32_t amount, engine::ui::RectTransform* from);
    // The tap button's click: flies the shown reward and shows the next.
    void ButtonIsClicked();
    void GiveNextReward();
    void CountRewards(const std::string& kind, int32_t count);
    void CloseEverything();

    // The shown text of an amount of a kind in a language (0 English, 1 Turkish); empty for another kind.
    static std::string RewardText(const std::string& kind, int32_t amount, int32_t language);

private:
    IconFlight::Set SetOf(const std::string& kind) const;
    engine::ui::Image* BigIconOf(const std::string& kind) const;
    void HideBigIcons();
    void SetTapInteractable(bool value);
};

} // namespace rw
