// The last-run popup's collect button: flies the shown gold or experience into its counter, then,
// two seconds on, lets the popup show what is left. It is unusable while a flight is on.
#pragma once
#include "engine/ui/RectTransform.h"
#include "interface/views/ButtonViewBase.h"

namespace rw {

class LastPlayedRewardsPanelView;

class LastPlayedRewardsButtonView : public ButtonViewBase {
    RW_COMPONENT(LastPlayedRewardsButtonView)
public:
    static constexpr float kNextSeconds = 2.0f; // real time
    static constexpr float kIconSeconds = 1.0f;

    engine::Ref<LastPlayedRewardsPanelView> manager;
    engine::Ref<engine::SceneObject> pileGold;
    engine::Ref<engine::SceneObject> pileXP;
    engine::Ref<engine::ui::RectTransform> goldDestination;
    engine::Ref<engine::ui::RectTransform> xpDestination;
    engine::Ref<engine::ui::RectTransform> goldContainer;
    engine::Ref<engine::ui::RectTransform> goldTemplate;
    engine::Ref<engine::ui::RectTransform> xpContainer;
    engine::Ref<engine::ui::RectTransform> xpTemplate;

    void CountCoins();
    void CountXP();

protected:
    void OnClickButton() override;

private:
    void Collect(engine::SceneObject* pile, engine::ui::RectTransform* container, engine::ui::RectTransform* templ,
                 engine::ui::RectTransform* destination, int32_t units, bool gold);
};

} // namespace rw
