// A row of the save record: one skill picked in the run in progress and how often.
#pragma once
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

struct MySkill {
    int32_t Level = 0;
    TuningRef SquadSettings; // the skill's SquadCardSettings
};
RW_RECORD(MySkill, Level, SquadSettings)

} // namespace rw
