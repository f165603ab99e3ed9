// The battle display of the game scene: the battle panel with all its popups, wired to one another and
// to the card icons. Built inactive under `canvas`; the interface manager switches it on.
#pragma once
#include "content/ui/Kit.h"

namespace rw {
class GamePanelView;
}

namespace rw::battlescreen {

GamePanelView& BuildBattleScreen(kit::RectTransform& canvas);

} // namespace rw::battlescreen
