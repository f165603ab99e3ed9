// Tuning record TentacleSettings: the tentacle trap.
#pragma once
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// The tentacle trap.
struct TentacleSettings {
    int32_t damage = 0;
    int32_t respawnRate = 0;
    int32_t anotherCopyLevel = 0;
    AssetRef attackClip;
};
RW_RECORD(TentacleSettings, damage, respawnRate, anotherCopyLevel, attackClip)

} // namespace rw
