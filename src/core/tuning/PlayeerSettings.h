// Tuning record PlayeerSettings: a hero's stats.
#pragma once
#include "core/enums/ClassType.h"
#include "core/enums/RangeType.h"
#include "core/tuning/HumanoidSettings.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// A hero's stats.
struct PlayeerSettings : HumanoidSettings {
    int32_t Health = 0;
    float Speed = 0.0f; // multiplies the distance to the formation slot; not units per second
    float AttackDistance = 0.0f;
    float DamageRadius = 0.0f;
    int32_t Damage = 0;
    float ExtraAttackSpeed = 0.0f;
    int32_t LifeStealRate = 0;
    rw::ClassType ClassType = rw::ClassType::Elementalist;
    rw::RangeType RangeType = rw::RangeType::Melee;
    int32_t AttackFrameCount = 0;
    float CoolDown = 0.0f; // seconds between ultimates
    bool CanSkillActiveWhileRunning = false;
    int32_t buffValue = 0;        // ultimate damage or heal; percent points or a factor for some heroes
    int32_t buffTime = 0;         // seconds, or volleys for some heroes
    float buffCircleValue = 0.0f; // a radius or a circle speed

    void Validate(engine::TuningCheck& check) const {
        check.Require(Health > 0, "Health", "must be above 0");
        check.Require(CoolDown > 0.0f, "CoolDown", "must be above 0");
    }
};
RW_RECORD_DERIVED(PlayeerSettings, HumanoidSettings, Health, Speed, AttackDistance, DamageRadius, Damage,
                  ExtraAttackSpeed, LifeStealRate, ClassType, RangeType, AttackFrameCount, CoolDown,
                  CanSkillActiveWhileRunning, buffValue, buffTime, buffCircleValue)

} // namespace rw
