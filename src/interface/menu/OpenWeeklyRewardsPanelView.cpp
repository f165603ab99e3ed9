/*
 * Opens the popup, then shows and initializes the weekly rewards panel that the UI manager holds.
 */
#include "interface/menu/OpenWeeklyRewardsPanelView.h"

#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "engine/scene/SceneObject.h"
#include "menus/rewards/WeeklyRewardsPanelView.h"

namespace rw {

void OpenWeeklyRewardsPanelView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    OpenPopup(kClearAlpha);
    GameManager* game = GameManager::Instance.Get();
    // The opening animation has already been asked for here, so a missing link skips only the
    // panel.
    if (!game || !game->UIManager || !game->UIManager->weeklyRewardsPanel) return;
    WeeklyRewardsPanelView& panel = *game->UIManager->weeklyRewardsPanel;
    panel.Owner().SetActive(true);
    panel.Initialize();
}

} // namespace rw
