// Tuning record BuyShopSettings: a pack or purchase of the shop.
#pragma once
#include "core/enums/ShopType.h"
#include "core/tuning/EarnVariable.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

// A pack or purchase of the shop.
struct BuyShopSettings {
    AssetRef MainIcon;
    std::string Id; // the store product identifier
    ShopType SpendType = ShopType::Money;
    int32_t Spend = 0;
    std::vector<EarnVariable> EarnVariables;
};
RW_RECORD(BuyShopSettings, MainIcon, Id, SpendType, Spend, EarnVariables)

} // namespace rw
