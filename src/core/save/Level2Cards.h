// A row of the save record: a merged hero's upgrade card, its level and its values per level.
#pragma once
#include "core/enums/ObjectType.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <vector>

namespace rw {

struct Level2Cards {
    ObjectType Type = ObjectType::Archer;
    TuningRef Item; // the upgrade's SquadCardSettings
    int32_t Level = 0;
    std::vector<float> Values;
    bool CanBuy = false;
};
RW_RECORD(Level2Cards, Type, Item, Level, Values, CanBuy)

} // namespace rw
