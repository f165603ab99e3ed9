// Marks the root of the reward fly-in's overlay in the scene; the pile itself does the work.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class RewardsPanelView : public engine::Component {
    RW_COMPONENT(RewardsPanelView)
};

} // namespace rw
