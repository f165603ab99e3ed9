// Tuning record WeeklyRewardsSettings: the weekly rewards: the possible rewards of each day.
#pragma once
#include "core/tuning/DailyRewards.h"
#include "core/tuning/TuningTypes.h"

#include <vector>

namespace rw {

// The possible rewards of one day.
struct Days {
    std::vector<DailyRewards> PossibleRewards;
};
RW_RECORD(Days, PossibleRewards)

// The weekly rewards: the possible rewards of each day.
struct WeeklyRewardsSettings {
    std::vector<Days> WeekDays;
};
RW_RECORD(WeeklyRewardsSettings, WeekDays)

} // namespace rw
