// The Gold Drav screens as the scenes hold them: the event timer in its large start-up place, the
// end panel with the time played, the gold collected and the way home, and the menu's entry button
// with its glow, notification dot, advertisement mark and countdown.
#pragma once
#include "engine/ui/RectTransform.h"

namespace rw {
class EventTimerTextView;
class GoldDravGameEndPanelView;
class GoldDravPopUpButton;
} // namespace rw

namespace content {

// The timer label, large and high on the screen until the start countdown ends.
rw::EventTimerTextView& BuildEventTimerLabel(engine::ui::RectTransform& canvas);
// The end panel, inactive until the run ends; its button takes the player back to the menu.
rw::GoldDravGameEndPanelView& BuildGoldDravEndPanel(engine::ui::RectTransform& canvas);
// The menu's entry button.
rw::GoldDravPopUpButton& BuildGoldDravButton(engine::ui::RectTransform& parent);

} // namespace content
