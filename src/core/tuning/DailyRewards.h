// Tuning record DailyRewards: one possible reward of a weekly-reward day; also a row of the save record.
#pragma once
#include "core/enums/ShopType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// One possible reward of a weekly-reward day; also a row of the save record.
struct DailyRewards {
    ShopType EarnType = ShopType::Money;
    int32_t Amount = 0;
    TuningRef ChestShopSettings; // the chest, when the reward is one
    TuningRef SkinShopSettings;  // the skin, when the reward is one
    TuningRef SquadCardSettings; // the hero, when the reward is one
};
RW_RECORD(DailyRewards, EarnType, Amount, ChestShopSettings, SkinShopSettings, SquadCardSettings)

} // namespace rw
