// A whole-number payload: an amount, an index, a level.
#pragma once
#include "core/events/EventArgs.h"
#include <cstdint>

namespace rw {

struct IntArgs : EventArgs {
    IntArgs() = default;
    explicit IntArgs(int32_t value) : value(value) {}
    int32_t value{0};
};

} // namespace rw
