// Tuning record ElectricSettings: a chain-lightning shot.
#pragma once
#include "core/tuning/ProjectileSettings.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// A chain-lightning shot.
struct ElectricSettings : ProjectileSettings {
    int32_t LightningCount = 0;
    float BreakingRange = 0.0f;
    float BreakingRadius = 0.0f;
    float AttackRange = 0.0f;
};
RW_RECORD_DERIVED(ElectricSettings, ProjectileSettings, LightningCount, BreakingRange, BreakingRadius, AttackRange)

} // namespace rw
