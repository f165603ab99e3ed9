// Marks the yellow portal of the portal room; the portal's behaviour is its PortalBase.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class YellowPortal : public engine::Component {
    RW_COMPONENT(YellowPortal)
};

} // namespace rw
