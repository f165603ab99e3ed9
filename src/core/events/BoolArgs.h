// A yes-or-no payload: a switch of the settings, a load result.
#pragma once
#include "core/events/EventArgs.h"

namespace rw {

struct BoolArgs : EventArgs {
    BoolArgs() = default;
    explicit BoolArgs(bool value) : value(value) {}
    bool value{false};
};

} // namespace rw
