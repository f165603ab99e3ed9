// The two plain currency labels of the top bar.
#include "interface/labels/DiamondTextView.h"
#include "interface/labels/GoldMenuTextView.h"
#include "menus/economy/StatsManager.h"

#include <string>

namespace rw {

void DiamondTextView::UpdateVisual() {
    if (StatsManager* stats = Stats()) Show(std::to_string(stats->currentDiamond));
}

void GoldMenuTextView::UpdateVisual() {
    if (StatsManager* stats = Stats()) Show(std::to_string(stats->currentGold));
}

} // namespace rw
