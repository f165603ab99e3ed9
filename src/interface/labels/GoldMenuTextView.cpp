/*
 * Writes the menu gold as plain digits; while no StatsManager exists the label keeps its text.
 */
#include "interface/labels/GoldMenuTextView.h"

#include "menus/economy/StatsManager.h"

#include <string>

namespace rw {

void GoldMenuTextView::UpdateVisual() {
    if (StatsManager* stats = Stats()) Show(std::to_string(stats->currentGold));
}

} // namespace rw
