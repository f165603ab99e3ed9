// An item cell of the game-end summary: the item's icon, popping in by its place in the list.
#pragma once
#include "core/tuning/InGameItemCardSettings.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "interface/battle/CellPopIn.h"

namespace rw {

class ItemSinglePanelView : public engine::Component {
    RW_COMPONENT(ItemSinglePanelView)
public:
    engine::Ref<engine::ui::Image> productIcon;
    int ID = 0;
    float timer = kCellPopInSeconds;

    void SetProductSO(const InGameItemCardSettings* item);
    void SetID(int id) { ID = id; }
};

} // namespace rw
