// The run's item stat pool, as far as the battlefield reads it.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class ItemSpecificEfects : public engine::Component {
    RW_COMPONENT(ItemSpecificEfects)
public:
    // Every experience orb gives 2 instead of 1.
    bool XP = false;
};

} // namespace rw
