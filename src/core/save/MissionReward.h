// A row of the save record: what one tier of a mission pays.
#pragma once
#include "core/enums/ShopType.h"
#include "engine/data/Reflect.h"

#include <cstdint>

namespace rw {

struct MissionReward {
    ShopType type = ShopType::Money;
    int32_t amount = 0;
};
RW_RECORD(MissionReward, type, amount)

} // namespace rw
