// A 32-bit number payload: a volume from 0 to 1.
#pragma once
#include "core/events/EventArgs.h"

namespace rw {

struct FloatArgs : EventArgs {
    FloatArgs() = default;
    explicit FloatArgs(float value) : value(value) {}
    float value{0.0f};
};

} // namespace rw
