// The chapter spawner's save slice, chapter start, boss stop and win.
#include "battlefield/waves/WaveManager.h"

#include "battlefield/waves/SpawnSchedule.h"
#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"
#include "engine/base/Log.h"

namespace rw {
// Leads the run from chapter to chapter through WaveCount. Initialize loads the index and starts
// the spawning, Win pays for the chapter, moves the index on in memory and stops the spawning, and
// NewWave saves that index and initializes again. chapterRunning_ ties these together: Win acts
// only between a successful Initialize and the first Win after it.
void WaveManager::OnEnable() {
    EventManager::RegisterEvent(EventTypes::Win, this, &WaveManager::Win);
    EventManager::RegisterEvent(EventTypes::Portal, this, &WaveManager::NewWave);
    EventManager::RegisterEvent(EventTypes::ResetSave, this, &WaveManager::Reset);
    EventManager::RegisterEvent(EventTypes::PortalJumpStart, this, &WaveManager::Save);
}

void WaveManager::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Win, this, &WaveManager::Win);
    EventManager::UnregisterEvent(EventTypes::Portal, this, &WaveManager::NewWave);
    EventManager::UnregisterEvent(EventTypes::ResetSave, this, &WaveManager::Reset);
    EventManager::UnregisterEvent(EventTypes::PortalJumpStart, this, &WaveManager::Save);
}

void WaveManager::Load() {
    if (SaveManager* record = GameServicesManager::Record()) WaveCount = record->WaveCount;
}

void WaveManager::Save() {
    SaveManager* record = GameServicesManager::Record();
    if (!record) return;
    record->WaveCount = WaveCount;
    record->Save();
}

void WaveManager::Reset() {
    WaveCount = 0;
    Save();
}

void WaveManager::Initialize() {
    Load();
    StopWaveRoutine();
    // Win leaves the boss timer running. A boss chapter won after 100 seconds would otherwise cut
    // off the next chapter's spawning 20 seconds later.
    StopRoutine(kBossStopRoutine);
    // Cleared before the range check, so that after the early return Win does nothing and cannot
    // index past the table.
    chapterRunning_ = false;
    // A stored index may point past the table (an older table, a damaged record).
    if (WaveCount < 0 || WaveCount >= static_cast<int32_t>(WaveSettingsArray.size())) {
        engine::Log::Warning("Chapter {} is not in the wave table of {} chapters; no enemies spawn.", WaveCount,
                             WaveSettingsArray.size());
        return;
    }
    chapterRunning_ = true;
    waveRoutine = kSpawnRoutine;
    StartRoutine(waveRoutine, SpawnEnemiesContinuously());
    if (WaveSettingsArray[WaveCount].BossWave) StartRoutine(kBossStopRoutine, StopBossWaveSpawnRoutine());
}

void WaveManager::NewWave(EventArgs&) {
    // Must come first: Initialize reads the index back from the record and would otherwise start
    // the won chapter again.
    Save();
    Initialize();
}

void WaveManager::Win() {
    // A boss dying again, or a countdown and a boss in one frame, must not pay twice or skip a chapter.
    if (!chapterRunning_) return;
    // Lowered before the event goes out, so a Win raised by one of its handlers is ignored.
    chapterRunning_ = false;
    IntArgs experience(WaveSettingsArray[WaveCount].EarnExp);
    EventManager::InvokeEvent(EventTypes::EarnMenuExp, experience);
    // Only after the experience was read with the old index. After the last chapter it points past
    // the table, which Initialize checks for.
    ++WaveCount;
    StopWaveRoutine();
}

void WaveManager::StopWaveRoutine() {
    if (waveRoutine.empty()) return;
    StopRoutine(waveRoutine);
    waveRoutine.clear();
}

engine::Routine WaveManager::SpawnEnemiesContinuously() {
    std::vector<SpawnSchedule::Row> rows;
    // A kind with SpawnForce starts at 0 and spawns in the first pass; otherwise a SpawnTime of 8
    // means 8 seconds before the first batch. The rows are copies, so a later change of WaveCount
    // does not reach the running loop.
    for (const WaveSettings::Enemy& enemy : WaveSettingsArray[WaveCount].Enemies)
        rows.push_back({enemy.EnemyType, enemy.SpawnTime, enemy.SpawnCount, enemy.Level,
                        enemy.SpawnForce ? 0.0f : enemy.SpawnTime});
    engine::Routine loop = SpawnSchedule::Run(std::move(rows));
    co_await loop;
}

engine::Routine WaveManager::StopBossWaveSpawnRoutine() {
    co_await engine::Wait(kBossSpawnSeconds);
    // Does nothing if the chapter was won in the meantime, as the name is empty then.
    StopWaveRoutine();
}

} // namespace rw
