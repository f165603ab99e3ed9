// Tuning record EventMapSpawnSettings: the event map's spawns by minute.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <vector>

namespace rw {

// One spawn of the event map.
struct EventEnemy {
    ObjectType EnemyType = ObjectType::FatMan;
    int32_t SpawnMinute = 0;
    int32_t SpawnCount = 0;
    float SpawnTime = 0.0f; // seconds
    bool LevelCountActive = false;
};
RW_RECORD(EventEnemy, EnemyType, SpawnMinute, SpawnCount, SpawnTime, LevelCountActive)

// The event map's spawns by minute.
struct EventMapSpawnSettings {
    std::vector<EventEnemy> EventEnemies;
};
RW_RECORD(EventMapSpawnSettings, EventEnemies)

} // namespace rw
