// Tuning record ArrowSettings: an arrow: how many enemies it passes through.
#pragma once
#include "core/tuning/ProjectileSettings.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// An arrow: how many enemies it passes through.
struct ArrowSettings : ProjectileSettings {
    int32_t PiercingCount = 0;
};
RW_RECORD_DERIVED(ArrowSettings, ProjectileSettings, PiercingCount)

} // namespace rw
