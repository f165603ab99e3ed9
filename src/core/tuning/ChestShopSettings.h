// Tuning record ChestShopSettings: a shop chest: its cool-down and its prices.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/enums/ShopType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <string>

namespace rw {

// A shop chest: its cool-down and its prices.
struct ChestShopSettings {
    AssetRef ChestIcon;
    std::string id;
    float Timer = 0.0f; // seconds of the cool-down
    int32_t FirstSpendCount = 0;
    ShopType FirstSpendType = ShopType::Money;
    ShopType SecondSpendType = ShopType::Money;
    ObjectType ChestType = ObjectType::SilverChest;

    void Validate(engine::TuningCheck& check) const {
        check.Require(ChestType == ObjectType::SilverChest || ChestType == ObjectType::GoldChest, "ChestType",
                      "must be SilverChest or GoldChest");
    }
};
RW_RECORD(ChestShopSettings, ChestIcon, id, Timer, FirstSpendCount, FirstSpendType, SecondSpendType, ChestType)

} // namespace rw
