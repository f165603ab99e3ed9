// The statistics popup of the map tab: one text line per lifetime statistic, rebuilt at every opening.
#pragma once
#include "interface/views/PanelViewBase.h"

namespace rw {

class MapStatsPopUpPanelView : public PanelViewBase {
    RW_COMPONENT(MapStatsPopUpPanelView)
public:
    engine::Ref<engine::SceneObject> mapStatsContainer;
    engine::Ref<engine::SceneObject> mapStatsOrderTemplate;

    void Initialize() override;
    void CreateMapStats();
};

} // namespace rw
