// A row of the save record: one item card bought in the run in progress and how often.
#pragma once
#include "core/tuning/TuningTypes.h"

#include <cstdint>

namespace rw {

struct MyItem {
    int32_t Level = 0;
    TuningRef ItemCardSettings; // the card's InGameItemCardSettings
};
RW_RECORD(MyItem, Level, ItemCardSettings)

} // namespace rw
