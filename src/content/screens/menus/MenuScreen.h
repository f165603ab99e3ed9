// The menu of the game scene: the start overlay, the top bar, the five tabs with the bottom bar,
// the map tab and the settings popup, built from the interface theme's pieces.
#pragma once
#include "engine/ui/RectTransform.h"

namespace rw {
class GameManager;
class UIManager;
class MissionPopupPanelView;
class MapStatsPopUpPanelView;
class WeeklyRewardsPanelView;
} // namespace rw

namespace content {

// The tab panels' empty areas where the shop, upgrade and knowledge screens put their contents
// ("Menu/Tabs/<Tab>/Content").
void BuildMenuScreen(engine::ui::RectTransform& canvas, rw::GameManager& game, rw::UIManager& ui);
// The map tab's missions and statistics buttons and the weekly-rewards button, opening the popups
// built beside the menu.
void ConnectMenuPopups(rw::UIManager& ui, rw::MissionPopupPanelView& missions, rw::MapStatsPopUpPanelView& statistics,
                       rw::WeeklyRewardsPanelView& weekly);

} // namespace content
