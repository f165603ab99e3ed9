// ShopType: what a shop offer costs or pays: real money, energy, diamonds, menu gold, an advertisement, a hero, a skin,
// the removal of advertisements, a chest. Numbered from 0 in declaration order; the numbers are stored and the names
// are used as text.
#pragma once
#include "engine/data/Reflect.h"

namespace rw {

// clang-format off
RW_ENUM(ShopType,
    Money,
    Energy,
    Diamond,
    Gold,
    Ad,
    Character,
    Skin,
    NoAds,
    Chest)
// clang-format on

} // namespace rw
