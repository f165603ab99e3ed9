// Tuning record PileSounds: the sound a reward pile makes for one reward type.
#pragma once
#include "core/tuning/TuningTypes.h"

#include <string>

namespace rw {

struct PileSounds {
    std::string RewardType; // a reward name such as "Gold"
    AssetRef AudioClip;
};
RW_RECORD(PileSounds, RewardType, AudioClip)

} // namespace rw
