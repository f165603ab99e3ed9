/*
 * Sets up the end screen's buttons and decides whether a revive is offered; without a wave manager
 * it leaves both buttons as they are.
 */
#include "interface/battle/GameEndPanelView.h"

#include "core/save/Preferences.h"
#include "interface/battle/BattleRefs.h"
#include "interface/battle/RunFlags.h"

namespace rw {

void GameEndPanelView::Initialize() {
    if (!battle::Waves()) return;
    if (continueButton) continueButton->Initialize();
    if (!reviveButton) return;
    int wave = battle::WaveCount();
    // In a run of five chapters the revive shows at wave counts 1 to 5 and is hidden at 0, as long
    // as the advertisement is unused.
    bool offered = Preferences::Store().GetString(runflags::kAdActive) == runflags::kAdNotUsed && wave > 0 &&
                   wave <= battle::ChapterCount();
    reviveButton->Owner().SetActive(offered);
    if (offered) reviveButton->Initialize();
}

} // namespace rw
