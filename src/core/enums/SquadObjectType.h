// SquadObjectType: card kinds of the level-up offer: a hero, a skill, a merged hero's upgrade.
// Numbered from 0 in declaration order; the numbers are stored and the names are used as text.
#pragma once
#include "engine/data/Reflect.h"

namespace rw {

// clang-format off
RW_ENUM(SquadObjectType,
    Character,
    Skill,
    Specific)
// clang-format on

} // namespace rw
