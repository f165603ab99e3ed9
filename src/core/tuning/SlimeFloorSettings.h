// Tuning record SlimeFloorSettings: the slime floor a slime leaves behind.
#pragma once
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// The slime floor a slime leaves behind.
struct SlimeFloorSettings {
    int32_t Radius = 0;
    int32_t Damage = 0;
    float Duration = 0.0f;
};
RW_RECORD(SlimeFloorSettings, Radius, Damage, Duration)

} // namespace rw
