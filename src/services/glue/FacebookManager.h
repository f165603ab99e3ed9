// The game's glue to the social services. Only what the game core calls, until the class itself is built.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class FacebookManager : public engine::Component {
    RW_COMPONENT(FacebookManager)
public:
};

} // namespace rw
