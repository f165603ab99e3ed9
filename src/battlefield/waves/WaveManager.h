// The chapter spawner: owns the run's chapter index, spawns the current chapter's kinds of the wave
// table, stops spawning two minutes into a boss chapter, and on a won chapter grants its menu
// experience and moves the index on.
#pragma once
#include "core/interfaces/ISaveable.h"
#include "core/tuning/WaveSettings.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

struct EventArgs;

class WaveManager : public engine::Component, public ISaveable {
    RW_COMPONENT(WaveManager)
public:
    static constexpr float kBossSpawnSeconds = 120.0f; // game time a boss chapter spawns for
    static constexpr const char* kSpawnRoutine = "SpawnEnemiesContinuously";
    static constexpr const char* kBossStopRoutine = "StopBossWaveSpawnRoutine";

    // Index of the current chapter in WaveSettingsArray, from 0; saved.
    int32_t WaveCount = 0;
    // The wave table: one entry per chapter, in chapter order.
    std::vector<WaveSettings> WaveSettingsArray;
    // The running chapter spawn routine, by the name it runs under; empty when none runs.
    std::string waveRoutine;

    void OnEnable() override;
    void OnDisable() override;

    void Load() override;
    void Save() override;
    void Reset() override;

    // Starts the current chapter: its spawn routine and, in a boss chapter, the stop two minutes on.
    void Initialize();
    // The Portal handler: the advanced index is saved and the next chapter starts.
    void NewWave(EventArgs& payload);
    // The Win handler; only the first Win of a started chapter counts.
    void Win();

    bool IsSpawning() const { return !waveRoutine.empty() && IsRoutineRunning(waveRoutine); }
    bool IsChapterRunning() const { return chapterRunning_; }

    engine::Routine SpawnEnemiesContinuously();
    engine::Routine StopBossWaveSpawnRoutine();

private:
    void StopWaveRoutine();
    bool chapterRunning_ = false; // set when a chapter starts, cleared by its Win
};

} // namespace rw
