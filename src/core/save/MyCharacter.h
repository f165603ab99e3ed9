// A row of the save record: one hero kind picked in the run in progress.
#pragma once
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

struct MyCharacter {
    bool IsBig = false;
    int32_t Level = 0;
    TuningRef SquadSettings; // the hero's SquadCardSettings
};
RW_RECORD(MyCharacter, IsBig, Level, SquadSettings)

} // namespace rw
