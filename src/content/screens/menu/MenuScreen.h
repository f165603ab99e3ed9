// The menu of the game scene: the start overlay, the top bar, the five tabs with the bottom bar,
// the map tab and the settings popup, built from the interface theme's pieces.
#pragma once
#include "engine/ui/RectTransform.h"

namespace rw {
class GameManager;
class UIManager;
} // namespace rw

namespace content {

// The tab panels' empty areas where the shop, upgrade and knowledge screens put their contents
// ("Menu/Tabs/<Tab>/Content").
void BuildMenuScreen(engine::ui::RectTransform& canvas, rw::GameManager& game, rw::UIManager& ui);

} // namespace content
