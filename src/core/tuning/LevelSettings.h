// Tuning record LevelSettings: the menu level curve.
#pragma once
#include "core/tuning/EarnVariable.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <vector>

namespace rw {

// One menu level: the experience it takes and what reaching it pays.
struct Level {
    int32_t CurrentMaxExp = 100;
    std::vector<EarnVariable> EarnVariables;

    void Validate(engine::TuningCheck& check) const {
        check.Require(CurrentMaxExp > 0, "CurrentMaxExp", "must be above 0");
    }
};
RW_RECORD(Level, CurrentMaxExp, EarnVariables)

// The menu level curve.
struct LevelSettings {
    std::vector<Level> Levels;

    void Validate(engine::TuningCheck& check) const {
        check.Require(!Levels.empty(), "Levels", "needs at least one level");
    }
};
RW_RECORD(LevelSettings, Levels)

} // namespace rw
