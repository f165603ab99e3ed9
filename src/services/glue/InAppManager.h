// The game's glue to the store of the services layer. Only what the game core calls, until the class itself is built.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class InAppManager : public engine::Component {
    RW_COMPONENT(InAppManager)
public:
};

} // namespace rw
