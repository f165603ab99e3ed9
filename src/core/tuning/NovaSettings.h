// Tuning record NovaSettings: the nova skill.
#pragma once
#include "core/enums/AttackType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <vector>

namespace rw {

// The nova skill.
struct NovaSettings {
    std::vector<float> AttackTimers; // one per skill level
    int32_t Damage = 0;
    rw::AttackType AttackType = rw::AttackType::Default;
    float Radius = 0.0f;
    AssetRef AttackSound;

    void Validate(engine::TuningCheck& check) const {
        check.Require(!AttackTimers.empty(), "AttackTimers", "needs one timer per skill level");
    }
};
RW_RECORD(NovaSettings, AttackTimers, Damage, AttackType, Radius, AttackSound)

} // namespace rw
