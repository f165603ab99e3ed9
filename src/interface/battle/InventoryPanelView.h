// The inventory: one cell per skill picked in the run, with a red frame at its last level; before the
// first skill a notice says so, so that the popup never stands empty.
#pragma once
#include "interface/views/PanelViewBase.h"

namespace rw {

class InventoryPanelView : public PanelViewBase {
    RW_COMPONENT(InventoryPanelView)
public:
    engine::Ref<engine::SceneObject> itemContainer;
    engine::Ref<engine::SceneObject> itemOrderTemplate;
    // Shown while the run has no skill cell to show; may be left out.
    engine::Ref<engine::SceneObject> emptyNotice;

    void Initialize() override;
    void UpdateVisual();

    void OnEnable() override;
    void OnDisable() override;

private:
    // Rebuilds the skill cells; returns how many there are.
    int BuildCells();
};

} // namespace rw
