// The record most driven starts begin from: a player past both tutorials, the terms accepted, on
// menu level 1, holding `energy`.
#pragma once
#include "core/save/SaveRecord.h"

#include <cstdint>

namespace playtest {

inline constexpr int32_t kReturningPlayerEnergy = 20; // enough for a run and the next

inline rw::SaveRecord ReturningPlayer(int32_t energy = kReturningPlayerEnergy) {
    rw::SaveRecord record;
    record.TutorialCount = 2;
    record.AcceptTerm = true;
    record.currentLevel = 1;
    record.currentEnergy = energy;
    return record;
}

} // namespace playtest
