// The random contents of a shop chest (gold, energy, diamonds), drawn anew at every tap.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/enums/ShopType.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

struct ChestRoll {
    static bool IsChest(ObjectType type) { return type == ObjectType::SilverChest || type == ObjectType::GoldChest; }
    // Writes the three amounts into `earnCount` (resized to three); nothing for a type that is no chest.
    static void Roll(ObjectType chestType, std::vector<int32_t>& earnCount);
    // The advertisement's analytics label of the chest.
    static const char* AdLabel(ObjectType chestType);
    // The shop type names of the slots, for the reward fly-in.
    static std::vector<std::string> KindNames(const std::vector<ShopType>& earnTypes);
    // Starts the menu's reward fly-in with these goods, from the pile's own rectangle.
    static void ShowFlyIn(const std::vector<ShopType>& earnTypes, const std::vector<int32_t>& earnCounts);
};

} // namespace rw
