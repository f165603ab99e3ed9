// RewardParentPanelView: the header's look follows the menu level.
#include "menus/knowledge/RewardParentPanelView.h"

#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "interface/battle/ViewTweens.h"
#include "menus/economy/StatsManager.h"

#include <string>

namespace rw {

namespace {
int32_t CurrentLevel() {
    GameManager* game = GameManager::Instance.Get();
    return game && game->StatsManager ? game->StatsManager->currentLevel : 1;
}
} // namespace

void RewardParentPanelView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::UpdateParticleCheck, this, &RewardParentPanelView::EnableLightFrame);
}

void RewardParentPanelView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::UpdateParticleCheck, this, &RewardParentPanelView::EnableLightFrame);
}

// The background and frame are chosen from level, so SetLevel has to come before this call.
void RewardParentPanelView::Initialize() {
    PanelViewBase::Initialize();
    EnableLightFrame();
}

// Rows count from 0 but are shown from 1: row 0 reads "1".
void RewardParentPanelView::UpdateLevelText() {
    if (levelText) levelText->SetText(std::to_string(level + 1));
}

// At menu level 3, rows 0 to 2 get disableBackground, row 3 gets enableBackground with the frame,
// and row 4 onward gets willOpenBackground.
void RewardParentPanelView::EnableLightFrame() {
    const int32_t current = CurrentLevel();
    engine::ui::Image* frame = lightFrame.Get();
    if (level == current) {
        if (background) background->sprite = enableBackground;
        if (frame) {
            // Made transparent before it is switched on, so the frame fades in from nothing
            // instead of appearing at full strength first. Each further call for this row restarts
            // the fade.
            SetAlpha(*frame, 0.0f);
            frame->Owner().SetActive(true);
            FadeGraphic(*frame, 1.0f, kFrameSeconds);
        }
        return;
    }
    if (background) background->sprite = level > current ? willOpenBackground : disableBackground;
    if (frame) frame->Owner().SetActive(false);
}

} // namespace rw
