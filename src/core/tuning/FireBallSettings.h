// Tuning record FireBallSettings: a fire ball and the burn it leaves.
#pragma once
#include "core/tuning/ProjectileSettings.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// A fire ball and the burn it leaves.
struct FireBallSettings : ProjectileSettings {
    float BurnDuration = 0.0f;
    int32_t BurnDamagePerSecond = 0;
};
RW_RECORD_DERIVED(FireBallSettings, ProjectileSettings, BurnDuration, BurnDamagePerSecond)

} // namespace rw
