// A slime puddle left on the ground, as far as the slimes and the Abomination call it until the
// class itself is built.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class SlimeFloorController : public engine::Component {
    RW_COMPONENT(SlimeFloorController)
public:
    SlimeFloorController() = default;
    void Initialize() {}
};

} // namespace rw
