// The social services' place in the game scene: the run manager holds it; it has no behaviour.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class FacebookManager : public engine::Component {
    RW_COMPONENT(FacebookManager)
};

} // namespace rw
