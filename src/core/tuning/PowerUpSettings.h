// Tuning record PowerUpSettings: a power-up: which one, how strong and how long.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// A power-up: which one, how strong and how long.
struct PowerUpSettings {
    ObjectType type = ObjectType::AttackCollectable;
    int32_t BuffValue = 5;
    float BuffDuration = 5.0f; // seconds
};
RW_RECORD(PowerUpSettings, type, BuffValue, BuffDuration)

} // namespace rw
