// A row of the save record: one hero kind's chosen skin and the skins it has earned.
#pragma once
#include "core/enums/ObjectType.h"
#include "engine/data/Reflect.h"

#include <cstdint>
#include <vector>

namespace rw {

struct AllSkins {
    ObjectType PlayerType = ObjectType::Archer;
    int32_t Index = 0;        // the chosen skin
    std::vector<bool> Locked; // entry i is true once skin i is earned
};
RW_RECORD(AllSkins, PlayerType, Index, Locked)

} // namespace rw
