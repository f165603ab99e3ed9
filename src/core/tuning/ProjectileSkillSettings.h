// Tuning record ProjectileSkillSettings: the projectile skill.
#pragma once
#include "core/enums/AttackType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <vector>

namespace rw {

// The projectile skill.
struct ProjectileSkillSettings {
    std::vector<float> AttackTimers; // one per skill level
    int32_t Damage = 0;
    rw::AttackType AttackType = rw::AttackType::Default;
    float YValue = 0.0f;
    float MoveTime = 0.0f;
    AssetRef AttackSound;

    void Validate(engine::TuningCheck& check) const {
        check.Require(!AttackTimers.empty(), "AttackTimers", "needs one timer per skill level");
    }
};
RW_RECORD(ProjectileSkillSettings, AttackTimers, Damage, AttackType, YValue, MoveTime, AttackSound)

} // namespace rw
