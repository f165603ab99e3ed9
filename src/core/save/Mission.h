// A row of the save record: one mission with its texts, its counter and its three reward tiers.
#pragma once
#include "core/enums/MissionTypes.h"
#include "core/save/Leagues.h"

#include <string>
#include <vector>

namespace rw {

struct Mission {
    std::vector<std::string> descriptions; // one per language
    MissionTypes missionType = MissionTypes::enemyKillCountType;
    std::vector<Leagues> leagues;
};
RW_RECORD(Mission, descriptions, missionType, leagues)

} // namespace rw
