// Tuning record EarnVariable: one payout of a reward or pack: what and how much.
#pragma once
#include "core/enums/ShopType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// One payout of a reward or pack: what and how much.
struct EarnVariable {
    ShopType EarnType = ShopType::Money;
    int32_t Earn = 0;
};
RW_RECORD(EarnVariable, EarnType, Earn)

} // namespace rw
