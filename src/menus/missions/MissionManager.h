// The missions and their counters. Only what the game core calls, until the class itself is built.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class MissionManager : public engine::Component {
    RW_COMPONENT(MissionManager)
public:
    // Loads the missions and their counters.
    void Initialize() {}
};

} // namespace rw
