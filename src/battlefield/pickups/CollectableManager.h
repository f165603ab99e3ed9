// The breakable boxes' spawner. Only the drop interval that an item card changes, until the class
// itself is built.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class CollectableManager : public engine::Component {
    RW_COMPONENT(CollectableManager)
public:
    float DropRate = 5.0f; // seconds of running time between boxes
};

} // namespace rw
