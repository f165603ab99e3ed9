// Tuning record BoxSettings: the breakable box: its health per level.
#pragma once
#include "core/tuning/HumanoidSettings.h"
#include "core/tuning/TuningTypes.h"

#include <cstdint>
#include <vector>

namespace rw {

// The health of the box at one level.
struct BoxValue {
    int32_t Health = 0;
};
RW_RECORD(BoxValue, Health)

// The breakable box: its health per level.
struct BoxSettings : HumanoidSettings {
    std::vector<BoxValue> BoxValues;

    void Validate(engine::TuningCheck& check) const {
        check.Require(!BoxValues.empty(), "BoxValues", "needs at least one level");
    }
};
RW_RECORD_DERIVED(BoxSettings, HumanoidSettings, BoxValues)

} // namespace rw
