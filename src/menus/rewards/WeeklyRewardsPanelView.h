// The weekly rewards. Only what the game core calls, until the class itself is built.
#pragma once
#include "interface/views/PanelViewBase.h"

namespace rw {

class WeeklyRewardsPanelView : public PanelViewBase {
    RW_COMPONENT(WeeklyRewardsPanelView)
public:
    // True when today's reward is still unclaimed.
    bool IsRewardReady() { return false; }
};

} // namespace rw
