#include "interface/battle/HomeButtonView.h"

#include "core/flow/Loader.h"
#include "core/save/Preferences.h"
#include "interface/battle/BattleRefs.h"
#include "interface/battle/RunFlags.h"

namespace rw {

void HomeButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    Preferences::Store().SetInt(runflags::kSaved, 0);
    // The run is left for good: its kills since the last checkpoint count.
    if (StatsManager* stats = battle::Stats()) stats->Save();
    if (GameManager* game = battle::Game()) game->GetTime();
    if (Owner().ActiveInHierarchy())
        StartRoutine("LeaveRoutine", LeaveRoutine());
    else
        Loader::LoadScene(SceneTypes::GAME);
}

engine::Routine HomeButtonView::LeaveRoutine() {
    co_await engine::Wait(kLeaveDelaySeconds);
    Loader::LoadScene(SceneTypes::GAME);
}

} // namespace rw
