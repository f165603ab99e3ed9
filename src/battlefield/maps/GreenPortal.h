// Marks the green portal of the portal room; the portal's behaviour is its PortalBase.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class GreenPortal : public engine::Component {
    RW_COMPONENT(GreenPortal)
};

} // namespace rw
