// The game's analytics glue; it lives across scene changes. Only what the game core calls, until the class itself is
// built.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class FirebaseManager : public engine::Component {
    RW_COMPONENT(FirebaseManager)
public:
};

} // namespace rw
