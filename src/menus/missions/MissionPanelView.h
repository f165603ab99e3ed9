// One row of the missions popup: the current league's description, progress, badge and reward.
#pragma once
#include "core/save/Mission.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "interface/views/PanelViewBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

class MissionClaimButtonView;

class MissionPanelView : public PanelViewBase {
    RW_COMPONENT(MissionPanelView)
public:
    static constexpr int32_t kLeagueCount = 3;
    static constexpr int kCompleteImage = 3;

    engine::Ref<engine::ui::Slider> completionSlider;
    engine::Ref<engine::ui::Label> sliderText;
    engine::Ref<engine::ui::Label> descriptionText;
    engine::Ref<MissionClaimButtonView> claimButton;
    std::vector<engine::Ref<engine::SceneObject>> leagueImages;
    std::vector<engine::Ref<engine::SceneObject>> rewardImages; // gold, diamond, energy, complete
    engine::Ref<engine::ui::Label> rewardText;
    int32_t currentLeague = 0;

    using PanelViewBase::Initialize;
    void Initialize(const Mission& mission);

    // The mission's description in `language` with its placeholder replaced by `goal`.
    static std::string Describe(const Mission& mission, int32_t language, int32_t goal);

private:
    void HideImages();
    void SetClaimInteractable(bool on);
    void ShowComplete(const Mission& mission, int32_t language);
    void ShowProgress(const Mission& mission, int32_t language);
    static void Show(const std::vector<engine::Ref<engine::SceneObject>>& images, int index);
};

} // namespace rw
