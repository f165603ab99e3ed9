// AttackType: flavour of a hit; selects the damage effect.
// Numbered from 0 in declaration order; the numbers are stored and the names are used as text.
#pragma once
#include "engine/data/Reflect.h"

namespace rw {

// clang-format off
RW_ENUM(AttackType,
    Default,
    Electric,
    Fire,
    Ice,
    Stun,
    Throw,
    Eye)
// clang-format on

} // namespace rw
