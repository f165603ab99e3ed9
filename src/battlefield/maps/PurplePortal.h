// Marks the purple portal of the portal room; the portal's behaviour is its PortalBase.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class PurplePortal : public engine::Component {
    RW_COMPONENT(PurplePortal)
};

} // namespace rw
