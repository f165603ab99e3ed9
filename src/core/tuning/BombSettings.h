// Tuning record BombSettings: a thrown bomb.
#pragma once
#include "core/tuning/ProjectileSettings.h"
#include "core/tuning/TuningTypes.h"

namespace rw {

// A thrown bomb.
struct BombSettings : ProjectileSettings {
    float Range = 0.0f;
    float JumpPower = 0.0f;
};
RW_RECORD_DERIVED(BombSettings, ProjectileSettings, Range, JumpPower)

} // namespace rw
