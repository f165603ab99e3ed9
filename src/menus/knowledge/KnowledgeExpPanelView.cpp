// KnowledgeExpPanelView: a row built from its table entry.
#include "menus/knowledge/KnowledgeExpPanelView.h"

#include "interface/battle/RowCloner.h"
#include "interface/labels/KnowledgeSliderView.h"
#include "menus/knowledge/KnowledgeRewardButtonView.h"
#include "menus/knowledge/KnowledgeRewardPanelView.h"
#include "menus/knowledge/RewardParentPanelView.h"

namespace rw {

void KnowledgeExpPanelView::Initialize(const Level& level, int32_t index, const std::vector<bool>& earnedGifts) {
    if (expSlider) expSlider->Initialize();
    BuildCells(level, index);
    if (RewardParentPanelView* header = rewardParent.Get()) {
        header->SetLevel(index);
        header->Initialize();
        header->UpdateLevelText();
    }
    if (KnowledgeRewardButtonView* gift = buttonView.Get()) {
        gift->Initialize();
        const auto k = static_cast<size_t>(index);
        // An index past the end of earnedGifts counts as not collected; a negative one turns into
        // a huge size_t and ends the same way.
        gift->SetEarnValues(level, index, k < earnedGifts.size() && earnedGifts[k]);
    }
}

void KnowledgeExpPanelView::BuildCells(const Level& level, int32_t index) {
    engine::SceneObject* cells = container.Get();
    engine::SceneObject* cellTemplate = rewardTemplate.Get();
    // Without a container or template the row just gets no cells; Initialize still goes on to the
    // header and the gift button.
    if (!cells || !cellTemplate) return;
    cellTemplate->SetActive(false);
    // Cells of an earlier build go first, so initializing the row again does not add a second set.
    DestroyClones(*cells, cellTemplate);
    for (size_t i = 0; i < level.EarnVariables.size(); ++i) {
        engine::SceneObject& clone = CloneRow(*cellTemplate, *cells);
        auto* cell = clone.GetComponent<KnowledgeRewardPanelView>();
        if (!cell) continue;
        cell->Initialize(level.EarnVariables[i]);
        // The ID is the reward's position in EarnVariables, and it stays so even when a clone
        // without the cell component was skipped before it.
        cell->SetID(static_cast<int32_t>(i));
        cell->SetLevel(index);
    }
}

void KnowledgeExpPanelView::UpdateVisual(float sliderExp, float duration) {
    if (expSlider) expSlider->UpdateVisual(sliderExp, duration);
}

} // namespace rw
