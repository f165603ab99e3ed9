// Tuning record TranslateShopSettings: a currency exchange of the shop.
#pragma once
#include "core/enums/ShopType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

// A currency exchange of the shop.
struct TranslateShopSettings {
    AssetRef SpendIcon;
    int32_t SpendCount = 0;
    ShopType SpendType = ShopType::Money;
    AssetRef TranslateIcon;
    int32_t TranslateCount = 0;
    ShopType TranslateType = ShopType::Money;
};
RW_RECORD(TranslateShopSettings, SpendIcon, SpendCount, SpendType, TranslateIcon, TranslateCount, TranslateType)

} // namespace rw
