// Tuning record WaveSettings: one chapter: its enemy spawns, its countdown and its experience.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <vector>

namespace rw {

// One chapter: its enemy spawns, its countdown and its experience.
struct WaveSettings {
    // One spawn of the chapter.
    struct Enemy {
        ObjectType EnemyType = ObjectType::FatMan;
        float SpawnTime = 0.0f; // seconds
        int32_t SpawnCount = 0;
        bool SpawnForce = false;
        int32_t Level = 0;
    };

    // The countdown must leave time to fight and stay below an hour (boss chapters too).
    static constexpr float kMinChapterTime = 10.0f;   // seconds
    static constexpr float kMaxChapterTime = 3600.0f; // seconds
    std::vector<Enemy> Enemies;
    float ChapterTime = 0.0f; // seconds
    int32_t EarnExp = 50;
    bool BossWave = false;

    void Validate(engine::TuningCheck& check) const {
        check.Require(ChapterTime > kMinChapterTime && ChapterTime < kMaxChapterTime, "ChapterTime",
                      "must be above 10 and below 3600 seconds");
    }
};
RW_RECORD(WaveSettings::Enemy, EnemyType, SpawnTime, SpawnCount, SpawnForce, Level)
RW_RECORD(WaveSettings, Enemies, ChapterTime, EarnExp, BossWave)

} // namespace rw
