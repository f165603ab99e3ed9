// The inventory: one cell per skill picked in the run, with a red frame at its last level.
#pragma once
#include "interface/views/PanelViewBase.h"

namespace rw {

class InventoryPanelView : public PanelViewBase {
    RW_COMPONENT(InventoryPanelView)
public:
    engine::Ref<engine::SceneObject> itemContainer;
    engine::Ref<engine::SceneObject> itemOrderTemplate;

    void Initialize() override;
    void UpdateVisual();

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace rw
