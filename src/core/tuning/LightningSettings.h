// Tuning record LightningSettings: the lightning skill.
#pragma once
#include "core/enums/AttackType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <vector>

namespace rw {

// The lightning skill.
struct LightningSettings {
    rw::AttackType AttackType = rw::AttackType::Default;
    float LightningDestroyTimer = 0.0f;
    std::vector<float> AttackTimers; // one per skill level
    int32_t Damage = 0;
    float DamageRadius = 0.0f;
    AssetRef AttackSound;

    void Validate(engine::TuningCheck& check) const {
        check.Require(!AttackTimers.empty(), "AttackTimers", "needs one timer per skill level");
    }
};
RW_RECORD(LightningSettings, AttackType, LightningDestroyTimer, AttackTimers, Damage, DamageRadius, AttackSound)

} // namespace rw
