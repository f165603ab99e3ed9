// A heal of the squad: the amount (a float, although the name says Int) and whether it is active.
#pragma once
#include "core/events/EventArgs.h"

namespace rw {

struct IntBoolArgs : EventArgs {
    IntBoolArgs() = default;
    IntBoolArgs(float value, bool isActive) : value(value), isActive(isActive) {}
    float value{0.0f};
    bool isActive{false};
};

} // namespace rw
