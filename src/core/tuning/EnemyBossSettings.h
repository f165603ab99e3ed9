// Tuning record EnemyBossSettings: a boss: an enemy with its abilities and its ability timer.
#pragma once
#include "core/enums/UltiTypes.h"
#include "core/tuning/EnemySettings.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

// One stage of a boss's abilities.
struct Ulti {
    std::string UltiName;
    rw::UltiTypes UltiTypes = rw::UltiTypes::FirstUlti;
    bool isOpened = false;
    float BeginHealth = 0.0f;
};
RW_RECORD(Ulti, UltiName, UltiTypes, isOpened, BeginHealth)

// A boss: an enemy with its abilities and its ability timer.
struct EnemyBossSettings : EnemySettings {
    std::vector<Ulti> Ulties;
    float MaxTime = 30.0f;
    int32_t BossExp = 10;
    int32_t DropRadius = 3;
    float DropTime = 1.0f;
};
RW_RECORD_DERIVED(EnemyBossSettings, EnemySettings, Ulties, MaxTime, BossExp, DropRadius, DropTime)

} // namespace rw
