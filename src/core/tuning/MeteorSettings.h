// Tuning record MeteorSettings: the meteor skill.
#pragma once
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <vector>

namespace rw {

// The meteor skill.
struct MeteorSettings {
    std::vector<float> AttackTimers; // one per skill level
    float FallRadius = 0.0f;
    int32_t Clamp = 0;
    float DestroyTime = 0.0f;
    float MoveTime = 0.0f;
    int32_t FallDamage = 0;
    int32_t BurnDamage = 0;
    float DamageRadius = 0.0f;
    AssetRef AttackSound;

    void Validate(engine::TuningCheck& check) const {
        check.Require(!AttackTimers.empty(), "AttackTimers", "needs one timer per skill level");
    }
};
RW_RECORD(MeteorSettings, AttackTimers, FallRadius, Clamp, DestroyTime, MoveTime, FallDamage, BurnDamage, DamageRadius,
          AttackSound)

} // namespace rw
