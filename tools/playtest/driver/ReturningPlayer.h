// The record most driven starts begin from: a player past both tutorials, the terms accepted, on
// menu level 1, holding `energy`; and the way a stored record is put in place before a start.
#pragma once
#include "core/save/SaveRecord.h"
#include "playtest/driver/Driver.h"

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

// Stores `record` as an earlier start would have (and, when `restartRun`, the Restart tap of the
// last run, so that a new run starts at once), then starts the game again.
void BootWithRecord(Driver& driver, const rw::SaveRecord& record, bool restartRun = false);

} // namespace playtest
