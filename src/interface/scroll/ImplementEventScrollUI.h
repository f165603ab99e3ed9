// A marker on scroll views whose events the scene wires by hand; it does nothing of its own.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class ImplementEventScrollUI : public engine::Component {
    RW_COMPONENT(ImplementEventScrollUI)
};

} // namespace rw
