/*
 * Gives up the saved run: it pays the last earnings, clears the saved-run flag, raises ResetSave
 * and hides the panel.
 */
#include "interface/menu/ResetGameButtonView.h"

#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "core/save/InGameConsts.h"
#include "core/save/Preferences.h"
#include "engine/scene/SceneObject.h"
#include "menus/economy/StatsManager.h"

namespace rw {

void ResetGameButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    GameManager* game = GameManager::Instance.Get();
    UIManager* ui = game ? game->UIManager.Get() : nullptr;
    engine::SceneObject* panel = ui ? ui->GetContinuePanel() : nullptr;
    // The panel is the only way here; a second tap after it closed pays nothing more.
    if (!panel || !panel->ActiveInHierarchy()) return;
    // No null test on game is needed: a non-null panel can only have come through it.
    StatsManager* stats = game->StatsManager.Get();
    // Without a stats manager the payment is skipped, but the save is still cleared.
    if (stats) ui->GiveLastRoundsRewards(stats->lastEarnedGold, stats->lastEarnedXp);
    Preferences::Store().SetInt(InGameConsts::SAVE_ACTIVE, 0);
    EventManager::InvokeEvent(EventTypes::ResetSave);
    panel->SetActive(false);
}

} // namespace rw
