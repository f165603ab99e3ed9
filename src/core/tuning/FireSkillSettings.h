// Tuning record FireSkillSettings: the fire skill.
#pragma once
#include "core/enums/AttackType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <vector>

namespace rw {

// The fire skill.
struct FireSkillSettings {
    int32_t Damage = 0;
    rw::AttackType AttackType = rw::AttackType::Default;
    float DamageRadius = 0.0f;
    std::vector<float> CoolDownTimes; // one per skill level
    float AttackTime = 0.0f;
    AssetRef AttackSound;

    void Validate(engine::TuningCheck& check) const {
        check.Require(!CoolDownTimes.empty(), "CoolDownTimes", "needs one timer per skill level");
    }
};
RW_RECORD(FireSkillSettings, Damage, AttackType, DamageRadius, CoolDownTimes, AttackTime, AttackSound)

} // namespace rw
