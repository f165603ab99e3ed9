// The heart panel: one health row per hero of the squad, rebuilt whenever the squad's health changes.
#pragma once
#include "core/events/EventArgs.h"
#include "interface/views/PanelViewBase.h"

namespace rw {

class HeartPanelView : public PanelViewBase {
    RW_COMPONENT(HeartPanelView)
public:
    engine::Ref<engine::SceneObject> heartContainer;
    engine::Ref<engine::SceneObject> heartOrderTemplate;

    void Initialize() override;
    void UpdateVisual();
    void UpdateHealingVisual(EventArgs& payload);

    void OnEnable() override;
    void OnDisable() override;
};

} // namespace rw
