// Tuning record IceBallSettings: an ice ball and the freeze it leaves.
#pragma once
#include "core/tuning/ProjectileSettings.h"
#include "core/tuning/TuningTypes.h"

namespace rw {

// An ice ball and the freeze it leaves.
struct IceBallSettings : ProjectileSettings {
    float IceDuration = 0.0f;
    float ultiRadius = 0.0f;
    float ultiTime = 0.0f;
};
RW_RECORD_DERIVED(IceBallSettings, ProjectileSettings, IceDuration, ultiRadius, ultiTime)

} // namespace rw
