// The game's glue to the advertisements of the services layer. Only what the game core calls, until the class itself is
// built.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class AdsManager : public engine::Component {
    RW_COMPONENT(AdsManager)
public:
    // Initialises the advertisement layer.
    void Initialize() {}
};

} // namespace rw
