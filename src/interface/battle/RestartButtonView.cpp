/*
 * Banks the run's kills as gold, then raises ResetSave and reloads the game scene with the restart
 * flag set.
 */
#include "interface/battle/RestartButtonView.h"
#include "core/events/EventManager.h"

#include "core/flow/Loader.h"
#include "core/save/Preferences.h"
#include "interface/battle/BattleRefs.h"
#include "interface/battle/RunFlags.h"

namespace rw {

namespace {
constexpr int kKillsPerGold = 10;
}

void RestartButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    if (StatsManager* stats = battle::Stats()) {
        // Integer division drops the rest: 57 kills pay 5 gold, 9 pay none.
        stats->currentGold += stats->killValue / kKillsPerGold;
        stats->Save();
    }
    EventManager::InvokeEvent(EventTypes::UpdateMenuGoldVisual);
    EventManager::InvokeEvent(EventTypes::ResetSave);
    Preferences::Store().SetInt(runflags::kRestart, 1);
    Loader::LoadScene(SceneTypes::GAME);
}

} // namespace rw
