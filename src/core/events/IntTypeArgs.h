// A number about a kind of object: a skin index for a hero kind.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/events/EventArgs.h"
#include <cstdint>

namespace rw {

struct IntTypeArgs : EventArgs {
    IntTypeArgs() = default;
    IntTypeArgs(int32_t value, ObjectType type) : value(value), type(type) {}
    int32_t value{0};
    ObjectType type{ObjectType::Archer};
};

} // namespace rw
