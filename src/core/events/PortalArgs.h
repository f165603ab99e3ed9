// The portal the squad went through: its colour and its bonus value.
#pragma once
#include "core/enums/MapType.h"
#include "core/events/EventArgs.h"

namespace rw {

struct PortalArgs : EventArgs {
    PortalArgs() = default;
    PortalArgs(MapType type, float value) : type(type), value(value) {}
    MapType type{MapType::Green};
    float value{0.0f};
};

} // namespace rw
