// A row of the save record: one reward tier of a mission, its goal and whether it was claimed.
#pragma once
#include "core/save/MissionReward.h"

namespace rw {

struct Leagues {
    int32_t goal = 0;
    bool isOpened = false;
    MissionReward reward;
};
RW_RECORD(Leagues, goal, isOpened, reward)

} // namespace rw
