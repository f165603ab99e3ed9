// Tuning record SkinShopSettings: a skin of the skin shop.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/enums/ShopType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

// A skin of the skin shop.
struct SkinShopSettings {
    std::string SkinName;
    AssetRef SpendIcon;
    int32_t SpendCount = 0;
    ShopType SpendType = ShopType::Money;
    std::vector<std::string> SkinNames;
    AssetRef SkinIcon;
    int32_t SkinCount = 0;
    ObjectType PlayerType = ObjectType::Archer;
    ShopType SkinType = ShopType::Skin;
};
RW_RECORD(SkinShopSettings, SkinName, SpendIcon, SpendCount, SpendType, SkinNames, SkinIcon, SkinCount, PlayerType,
          SkinType)

} // namespace rw
