// Tuning record HelesonSettings: the blade skill.
#pragma once
#include "core/enums/AttackType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// The blade skill.
struct HelesonSettings {
    rw::AttackType AttackType = rw::AttackType::Default;
    float LapTime = 0.0f;
    int32_t Damage = 0;
    float DamageRadius = 0.0f;
    AssetRef AttackSound;
};
RW_RECORD(HelesonSettings, AttackType, LapTime, Damage, DamageRadius, AttackSound)

} // namespace rw
