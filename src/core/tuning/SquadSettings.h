// Tuning record SquadSettings: the squad and its circle: pick-up and circle radii, the level curve, the arena clamp,
// regeneration.
#pragma once
#include "core/tuning/TuningTypes.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rw {

// The squad and its circle: pick-up and circle radii, the level curve, the arena clamp, regeneration.
struct SquadSettings {
    float CollectibleRadius = 0.0f;
    float AreaRadius = 0.0f;
    float AreaMoveSpeed = 0.0f;
    std::vector<int32_t> LevelUpExps; // experience per squad level
    int32_t ClampValue = 40;
    int32_t PortalClampValue = 0;
    float HpRegenTimer = 1.0f; // seconds

    void Validate(engine::TuningCheck& check) const {
        check.Require(!LevelUpExps.empty(), "LevelUpExps", "needs at least one level");
        check.Require(std::all_of(LevelUpExps.begin(), LevelUpExps.end(), [](int32_t e) { return e > 0; }),
                      "LevelUpExps", "must all be above 0");
    }
};
RW_RECORD(SquadSettings, CollectibleRadius, AreaRadius, AreaMoveSpeed, LevelUpExps, ClampValue, PortalClampValue,
          HpRegenTimer)

} // namespace rw
