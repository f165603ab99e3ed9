// Tuning record PlayerCapSettings: the upper bounds of the run's stats.
#pragma once
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// The upper bounds of the run's stats.
struct PlayerCapSettings {
    int32_t Attack = 0;
    int32_t Health = 0;
    int32_t Armor = 0;
    int32_t CritChance = 0;
    int32_t LifeSteal = 0;
    int32_t HPRegen = 0;
    int32_t DodgeChance = 0;
    int32_t HarvestingRange = 0;
    float AttackSpeed = 0.0f;
    float MoveSpeed = 0.0f;
    int32_t ClassAttack = 0;
    int32_t UltiPower = 0;
    int32_t UltiSpeed = 0;
    int32_t SkillPower = 0;
    int32_t SkillSpeed = 0;

    // Bounds only Armor, UltiSpeed and DodgeChance, and only from above; the other caps are
    // accepted at whatever value they hold. A default-built record, all zeros, therefore passes.
    void Validate(engine::TuningCheck& check) const {
        // Inclusive, unlike the two checks below: 100 passes and 101 fails.
        check.Require(Armor <= 100, "Armor", "must be at most 100 (above it hits heal)");
        // Strict, so 99 is the highest whole value accepted, while DodgeChance below stops at 98.
        check.Require(UltiSpeed < 100, "UltiSpeed", "must be below 100");
        check.Require(DodgeChance < 99, "DodgeChance", "must be below 99");
    }
};
RW_RECORD(PlayerCapSettings, Attack, Health, Armor, CritChance, LifeSteal, HPRegen, DodgeChance, HarvestingRange,
          AttackSpeed, MoveSpeed, ClassAttack, UltiPower, UltiSpeed, SkillPower, SkillSpeed)

} // namespace rw
