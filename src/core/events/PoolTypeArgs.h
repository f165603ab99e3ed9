// A kind of pooled object: the hero, skill or enemy kind an event is about.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/events/EventArgs.h"

namespace rw {

struct PoolTypeArgs : EventArgs {
    PoolTypeArgs() = default;
    explicit PoolTypeArgs(ObjectType type) : type(type) {}
    ObjectType type{ObjectType::Archer};
};

} // namespace rw
