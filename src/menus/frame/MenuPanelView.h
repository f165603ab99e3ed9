// The menu. Only what the game core calls, until the class itself is built.
#pragma once
#include "engine/scene/SceneObject.h"
#include "interface/views/PanelViewBase.h"

namespace rw {

class MenuPanelView : public PanelViewBase {
    RW_COMPONENT(MenuPanelView)
public:
    // The map screen; the weekly rewards wait until it is active.
    engine::Ref<engine::SceneObject> mapPanel;
};

} // namespace rw
