// Tuning record SandStromSettings: the sandstorm trap of the yellow map.
#pragma once
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// The sandstorm trap of the yellow map.
struct SandStromSettings {
    float duration = 0.0f;
    float radius = 0.0f;
    int32_t damage = 0;
    int32_t anotherDamageLevel = 0;
    int32_t damageIncreaseAmount = 0;
    AssetRef stormSound;
};
RW_RECORD(SandStromSettings, duration, radius, damage, anotherDamageLevel, damageIncreaseAmount, stormSound)

} // namespace rw
