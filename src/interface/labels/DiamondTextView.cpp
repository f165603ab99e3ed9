/*
 * Writes the diamond count as plain digits; while no StatsManager exists the label keeps its text.
 */
#include "interface/labels/DiamondTextView.h"

#include "menus/economy/StatsManager.h"

#include <string>

namespace rw {

void DiamondTextView::UpdateVisual() {
    if (StatsManager* stats = Stats()) Show(std::to_string(stats->currentDiamond));
}

} // namespace rw
