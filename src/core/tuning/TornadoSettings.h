// Tuning record TornadoSettings: the tornado skill.
#pragma once
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// The tornado skill.
struct TornadoSettings {
    int32_t EndDistance = 0;
    float MoveTime = 0.0f;
    float JumpPower = 0.0f;
    int32_t Damage = 0;
    float AttackTime = 0.0f;
    AssetRef AttackSound;
};
RW_RECORD(TornadoSettings, EndDistance, MoveTime, JumpPower, Damage, AttackTime, AttackSound)

} // namespace rw
