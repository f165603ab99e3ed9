// Tuning record ProjectileSettings: what every projectile record holds: its flight and its damage flavour.
#pragma once
#include "core/enums/AttackType.h"
#include "core/tuning/TuningTypes.h"

namespace rw {

// What every projectile record holds: its flight and its damage flavour.
struct ProjectileSettings {
    float MoveTime = 0.0f;
    float EndTime = 0.0f;
    float EndDistance = 0.0f;
    rw::AttackType AttackType = rw::AttackType::Default;
};
RW_RECORD(ProjectileSettings, MoveTime, EndTime, EndDistance, AttackType)

} // namespace rw
