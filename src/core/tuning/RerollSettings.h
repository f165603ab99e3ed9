// Tuning record RerollSettings: the prices of the item shop's successive rerolls.
#pragma once
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <vector>

namespace rw {

// The prices of the item shop's successive rerolls.
struct RerollSettings {
    std::vector<int32_t> RerollValues;

    void Validate(engine::TuningCheck& check) const {
        check.Require(!RerollValues.empty(), "RerollValues", "needs at least one price");
    }
};
RW_RECORD(RerollSettings, RerollValues)

} // namespace rw
