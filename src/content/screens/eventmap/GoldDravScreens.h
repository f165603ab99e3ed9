// The Gold Drav screens as the scenes hold them: the battle display fitted to the event map (the
// event timer in place of the chapter countdown, the picks left on the card pick, no chapter or
// restart), the end panel with the time played, the gold collected and the way home, and the
// menu's entry button with its glow, notification dot, advertisement mark and countdown.
#pragma once
#include "engine/ui/RectTransform.h"

namespace rw {
class EventTimerTextView;
class GamePanelView;
class UIManager;
class GoldDravGameEndPanelView;
class GoldDravPopUpButton;
} // namespace rw

namespace content {

// The battle display of the event map: its top bar shows "Gold Drav" and the event timer, which
// waits large in the middle of the screen until the start countdown ends; the card pick counts the
// picks left; the pause popup leads home without touching a stored run and offers no restart.
// Returns the timer.
rw::EventTimerTextView& FitBattleScreenToEventMap(rw::GamePanelView& panel);
// The end panel, inactive until the run ends; its button takes the player back to the menu.
rw::GoldDravGameEndPanelView& BuildGoldDravEndPanel(engine::ui::RectTransform& canvas);
// The menu's entry button.
rw::GoldDravPopUpButton& BuildGoldDravButton(engine::ui::RectTransform& parent);
// The entry button under the menu's top bar at the map tab's left edge, initialised by the top bar.
rw::GoldDravPopUpButton& PlaceGoldDravButton(rw::UIManager& ui);

} // namespace content
