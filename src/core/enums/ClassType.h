// ClassType: hero class.
// Numbered from 0 in declaration order; the numbers are stored and the names are used as text.
#pragma once
#include "engine/data/Reflect.h"

namespace rw {

// clang-format off
RW_ENUM(ClassType,
    Elementalist,
    Warrior,
    Shooter,
    Support)
// clang-format on

} // namespace rw
