// A keyboard key code; declared for completeness and never raised.
#pragma once
#include "core/events/EventArgs.h"
#include <cstdint>

namespace rw {

struct KeyCodeArgs : EventArgs {
    KeyCodeArgs() = default;
    explicit KeyCodeArgs(int32_t value) : value(value) {}
    int32_t value{0};
};

} // namespace rw
