// The menu tutorial's overlays over the game scene's menu: the level bar, the knowledge and upgrade
// tabs and the first upgrade, each with a clear hint and a hand where the player should tap.
#pragma once
#include "engine/ui/RectTransform.h"

namespace rw {
class GameManager;
}

namespace content {

// Builds after the menu screen; sets the run manager's TutorialMenu.
void BuildMenuTutorial(engine::ui::RectTransform& canvas, rw::GameManager& game);

} // namespace content
