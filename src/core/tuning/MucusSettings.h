// Tuning record MucusSettings: a slime boss's shot: how many heroes it passes through.
#pragma once
#include "core/tuning/ProjectileSettings.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// A slime boss's shot: how many heroes it passes through.
struct MucusSettings : ProjectileSettings {
    int32_t PiercingCount = 0;
};
RW_RECORD_DERIVED(MucusSettings, ProjectileSettings, PiercingCount)

} // namespace rw
