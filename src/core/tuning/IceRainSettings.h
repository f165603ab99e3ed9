// Tuning record IceRainSettings: the ice rain trap of the blue map.
#pragma once
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// The ice rain trap of the blue map.
struct IceRainSettings {
    float constantSpeed = 0.0f;
    float radius = 0.0f;
    int32_t damage = 0;
    int32_t anotherRadiusCopyLevel = 0;
    AssetRef rainSound;
};
RW_RECORD(IceRainSettings, constantSpeed, radius, damage, anotherRadiusCopyLevel, rainSound)

} // namespace rw
