// The event map's spawn table by minute, restarted at every full minute.
#include "battlefield/waves/EventSpawnManager.h"

#include "battlefield/waves/SpawnSchedule.h"
#include "core/events/EventManager.h"

namespace rw {

void EventSpawnManager::OnEnable() {
    EventManager::RegisterEvent(EventTypes::Win, this, &EventSpawnManager::Win);
    EventManager::RegisterEvent(EventTypes::EnemyLevelUp, this, &EventSpawnManager::EnemyLevelUp);
}

void EventSpawnManager::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Win, this, &EventSpawnManager::Win);
    EventManager::UnregisterEvent(EventTypes::EnemyLevelUp, this, &EventSpawnManager::EnemyLevelUp);
}

void EventSpawnManager::Initialize() {
    RestartRoutine(kSpawnRoutine, SpawnEnemiesContinuously());
}

void EventSpawnManager::EnemyLevelUp() {
    ++WaveLevel;
    Initialize();
}

void EventSpawnManager::Win() {
    StopRoutine(kSpawnRoutine);
}

engine::Routine EventSpawnManager::SpawnEnemiesContinuously() {
    // Every eligible kind starts at 0, so each spawns a batch in the first pass.
    std::vector<SpawnSchedule::Row> rows;
    for (const EventEnemy& enemy : SpawnSettings.EventEnemies) {
        if (enemy.SpawnMinute > WaveLevel) continue;
        int32_t level = enemy.LevelCountActive ? WaveLevel : WaveLevel - enemy.SpawnMinute;
        rows.push_back({enemy.EnemyType, enemy.SpawnTime, enemy.SpawnCount, level, 0.0f});
    }
    engine::Routine loop = SpawnSchedule::Run(std::move(rows));
    co_await loop;
}

} // namespace rw
