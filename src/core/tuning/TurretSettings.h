// Tuning record TurretSettings: the turret trap.
#pragma once
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// The turret trap.
struct TurretSettings {
    int32_t damage = 0;
    float attackDuration = 0.0f;
    float fullCircleDuration = 0.0f;
    float coolDown = 0.0f;
    int32_t anotherSpeedLevel = 0;
    AssetRef attackWhite;
    AssetRef attackRed;
    AssetRef damageSound;
};
RW_RECORD(TurretSettings, damage, attackDuration, fullCircleDuration, coolDown, anotherSpeedLevel, attackWhite,
          attackRed, damageSound)

} // namespace rw
