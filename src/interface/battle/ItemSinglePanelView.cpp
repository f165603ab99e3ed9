/*
 * Puts an item's icon in the cell and, if the cell is active, starts the pop-in with the current
 * ID and timer.
 */
#include "interface/battle/ItemSinglePanelView.h"

#include "interface/battle/CardIcons.h"

namespace rw {

void ItemSinglePanelView::SetProductSO(const InGameItemCardSettings* item) {
    if (productIcon && item) productIcon->sprite = CardIcons::Get(item->Icon);
    if (Owner().ActiveInHierarchy())
        StartRoutine("EffectRoutine", CellPopIn(engine::Ref<engine::SceneObject>(Owner()), timer, ID));
}

} // namespace rw
