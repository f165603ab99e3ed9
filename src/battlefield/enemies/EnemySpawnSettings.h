// Tuning record EnemySpawnSettings: how many enemies the battlefield holds and where they appear.
#pragma once
#include "core/tuning/TuningTypes.h"

#include <cmath>
#include <cstdint>

namespace rw {

struct EnemySpawnSettings {
    int32_t Max = 200;                // registered enemies the chapter spawner lets the field hold
    float MinDistanceToOrigin = 5.0f; // units; the squad starts at the origin
    float MinX = -40.0f;              // the spawn box, in world units
    float MaxX = 40.0f;
    float MinZ = -40.0f;
    float MaxZ = 40.0f;

    void Validate(engine::TuningCheck& check) const {
        check.Require(Max > 0, "Max", "must be above 0");
        check.Require(MinDistanceToOrigin >= 0.0f, "MinDistanceToOrigin", "must not be negative");
        check.Require(MinX < MaxX, "MaxX", "must be above MinX");
        check.Require(MinZ < MaxZ, "MaxZ", "must be above MinZ");
        // Some corner of the box must lie beyond the distance, or every spawn falls back to the origin.
        float reach =
            std::hypot(std::fmax(std::fabs(MinX), std::fabs(MaxX)), std::fmax(std::fabs(MinZ), std::fabs(MaxZ)));
        check.Require(reach > MinDistanceToOrigin, "MinDistanceToOrigin", "leaves no room in the spawn box");
    }
};
RW_RECORD(EnemySpawnSettings, Max, MinDistanceToOrigin, MinX, MaxX, MinZ, MaxZ)

} // namespace rw
