// Marks the red portal of the portal room; the portal's behaviour is its PortalBase.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class RedPortal : public engine::Component {
    RW_COMPONENT(RedPortal)
};

} // namespace rw
