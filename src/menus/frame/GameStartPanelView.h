// The menu's start panel. Only what the game core calls, until the class itself is built.
#pragma once
#include "interface/views/PanelViewBase.h"

namespace rw {

class GameStartPanelView : public PanelViewBase {
    RW_COMPONENT(GameStartPanelView)
};

} // namespace rw
