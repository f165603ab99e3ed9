// Marks the blue portal of the portal room; the portal's behaviour is its PortalBase.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class BluePortal : public engine::Component {
    RW_COMPONENT(BluePortal)
};

} // namespace rw
