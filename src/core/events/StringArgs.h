// A text payload: a store product identifier, an analytics label, a reward type name.
#pragma once
#include "core/events/EventArgs.h"
#include <string>
#include <utility>

namespace rw {

struct StringArgs : EventArgs {
    StringArgs() = default;
    explicit StringArgs(std::string value) : value(std::move(value)) {}
    std::string value;
};

} // namespace rw
