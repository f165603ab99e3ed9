// TierType: tier of a card or reward row.
// Numbered from 0 in declaration order; the numbers are stored and the names are used as text.
#pragma once
#include "engine/data/Reflect.h"

namespace rw {

// clang-format off
RW_ENUM(TierType,
    Tier1,
    Tier2,
    Tier3)
// clang-format on

} // namespace rw
