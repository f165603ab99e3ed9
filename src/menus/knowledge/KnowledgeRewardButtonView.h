// A knowledge row's gift button: pays the row's rewards once, by hand or when the tab's fill
// reaches the row, and only while the gift is reached and uncollected.
#pragma once
#include "core/events/EventArgs.h"
#include "core/tuning/LevelSettings.h"
#include "interface/views/ButtonViewBase.h"

#include <vector>

namespace rw {

class KnowledgePanelView;

class KnowledgeRewardButtonView : public ButtonViewBase {
    RW_COMPONENT(KnowledgeRewardButtonView)
public:
    engine::Ref<engine::ui::RectTransform> container;
    engine::Ref<engine::ui::RectTransform> rect;
    int32_t index = 0;
    std::vector<EarnVariable> earnVariables;
    // The tab whose live record of collected gifts decides whether this gift still pays.
    engine::Ref<KnowledgePanelView> knowledgePanel;
    // The looks of the gift's three states, one shown at a time (any may be absent): a glow while
    // it waits to be claimed, a tick once collected, a lock while its level is not reached.
    engine::Ref<engine::SceneObject> readyMark;
    engine::Ref<engine::SceneObject> claimedMark;
    engine::Ref<engine::SceneObject> lockedMark;

    void Initialize() override;
    void SetEarnValues(const Level& level, int32_t row, bool collected);
    // UpdateKnowledgeLevel (IntArgs row): the fill reached this row.
    void CheckCanClick(EventArgs& args);
    void OnClickButton() override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Collected() const;
    bool Reached() const;
    void SetInteractable(bool value);
    // Shows the mark of the gift's state and dims a gift that is no longer to be had.
    void ShowState();

    bool collected_ = false; // the gift's state when no tab is attached
};

} // namespace rw
