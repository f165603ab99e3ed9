// Tuning record EnemySettings: an enemy kind: its values per enemy level.
#pragma once
#include "core/tuning/HumanoidSettings.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <vector>

namespace rw {

// The values of one enemy level.
struct EnemyValue {
    int32_t Health = 0;
    float Speed = 0.0f;
    float AttackDistance = 0.0f;
    float DamageRadius = 0.0f;
    int32_t Damage = 0;
    float AttackSpeed = 0.0f;
    int32_t CollisionDamage = 0;

    void Validate(engine::TuningCheck& check) const { check.Require(Health > 0, "Health", "must be above 0"); }
};
RW_RECORD(EnemyValue, Health, Speed, AttackDistance, DamageRadius, Damage, AttackSpeed, CollisionDamage)

// An enemy kind: its values per enemy level.
struct EnemySettings : HumanoidSettings {
    std::vector<EnemyValue> EnemyValues;
    bool CanThrowaway = false;

    void Validate(engine::TuningCheck& check) const {
        check.Require(!EnemyValues.empty(), "EnemyValues", "needs at least one level");
    }
};
RW_RECORD_DERIVED(EnemySettings, HumanoidSettings, EnemyValues, CanThrowaway)

} // namespace rw
