// Tuning record ShipTrapSettings: the bombing ship trap.
#pragma once
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// The bombing ship trap.
struct ShipTrapSettings {
    float speedOfShip = 0.0f;
    float dropRate = 0.0f;
    int32_t bombDropRadius = 0;
    int32_t damage = 0;
    int32_t InitialNumberOfBombs = 0;
    int32_t anotherBombCopyLevel = 0;
    AssetRef attackClip;
    AssetRef bombBlowClip;
};
RW_RECORD(ShipTrapSettings, speedOfShip, dropRate, bombDropRadius, damage, InitialNumberOfBombs, anotherBombCopyLevel,
          attackClip, bombBlowClip)

} // namespace rw
