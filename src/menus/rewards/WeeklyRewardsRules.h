// The rules a weekly rewards table must keep to load: eight days, none empty, the first six of kinds
// other than a chest, the two seventh days chests with their record.
#pragma once
#include "core/tuning/WeeklyRewardsSettings.h"

namespace engine {
class TuningCheck;
}

namespace rw {

void ValidateTuningTable(const WeeklyRewardsSettings& settings, engine::TuningCheck& check);

} // namespace rw
