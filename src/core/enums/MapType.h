// MapType: portal and map colour; decides the next map, its trap and the squad's bonus.
// Numbered from 0 in declaration order; the numbers are stored and the names are used as text.
#pragma once
#include "engine/data/Reflect.h"

namespace rw {

// clang-format off
RW_ENUM(MapType,
    Green,
    Yellow,
    Blue,
    Purple,
    Red)
// clang-format on

} // namespace rw
