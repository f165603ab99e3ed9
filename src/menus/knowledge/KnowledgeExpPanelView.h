// One row of the knowledge track: the bar through its menu level, its header with the level
// number, its reward cells and its gift button.
#pragma once
#include "core/tuning/LevelSettings.h"
#include "interface/views/PanelViewBase.h"

#include <cstdint>
#include <vector>

namespace rw {

class KnowledgeSliderView;
class KnowledgeRewardButtonView;
class RewardParentPanelView;

class KnowledgeExpPanelView : public PanelViewBase {
    RW_COMPONENT(KnowledgeExpPanelView)
public:
    engine::Ref<KnowledgeSliderView> expSlider;
    engine::Ref<engine::SceneObject> container;
    engine::Ref<engine::SceneObject> rewardTemplate; // `template` in the screen's data
    engine::Ref<KnowledgeRewardButtonView> buttonView;
    engine::Ref<RewardParentPanelView> rewardParent;

    // Builds the row of `level` at `index` of the table.
    void Initialize(const Level& level, int32_t index, const std::vector<bool>& earnedGifts);
    // Moves the bar to `sliderExp` (0..1) over `duration` seconds (0: at once).
    void UpdateVisual(float sliderExp, float duration);

private:
    void BuildCells(const Level& level, int32_t index);
};

} // namespace rw
