// Tuning record DraftPools: the authored offer lists of the level-up draft, as card names.
#pragma once
#include "core/tuning/TuningTypes.h"

#include <vector>

namespace rw {

struct DraftPools {
    std::vector<TuningRef> FirstSelectCardsPossibilities; // the first level-up's offer: heroes only
    std::vector<TuningRef> CardsPossibilities;            // every hero and skill card, once each
};
RW_RECORD(DraftPools, FirstSelectCardsPossibilities, CardsPossibilities)

} // namespace rw
