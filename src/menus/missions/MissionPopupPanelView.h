// The missions popup: one row per mission, rebuilt from the mission list at every opening.
#pragma once
#include "interface/views/ButtonViewBase.h"
#include "interface/views/PanelViewBase.h"

namespace rw {

class MissionPanelView;

class MissionPopupPanelView : public PanelViewBase {
    RW_COMPONENT(MissionPopupPanelView)
public:
    engine::Ref<engine::SceneObject> missionContainer;
    engine::Ref<engine::SceneObject> missionOrderTemplate;
    engine::Ref<ButtonViewBase> descriptionCloseButton;

    void Initialize() override;
    void CreateMissions();
};

} // namespace rw
