// The battle panel of the scene, as the interface manager holds it; null outside a battle scene.
#pragma once
#include "interface/battle/BattleRefs.h"
#include "interface/battle/GamePanelView.h"

namespace rw::battle {

inline GamePanelView* Panel() {
    UIManager* ui = Game() ? Game()->UIManager.Get() : nullptr;
    return ui ? ui->GamePanel.Get() : nullptr;
}

} // namespace rw::battle
