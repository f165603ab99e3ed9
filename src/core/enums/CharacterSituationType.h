// CharacterSituationType: a character's current activity.
// Numbered from 0 in declaration order; the numbers are stored and the names are used as text.
#pragma once
#include "engine/data/Reflect.h"

namespace rw {

// clang-format off
RW_ENUM(CharacterSituationType,
    None,
    Movement,
    Attack,
    Die)
// clang-format on

} // namespace rw
