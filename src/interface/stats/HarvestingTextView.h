// A stat label of the harvesting reach, at 25 to one against its cap.
#pragma once
#include "characters/items/ItemSpecificEfects.h"
#include "interface/stats/BaseStatsTextView.h"

namespace rw {

class HarvestingTextView : public BaseStatsTextView {
    RW_COMPONENT(HarvestingTextView)
public:
    static constexpr float kHarvestingScale = 25.0f;

    void SetValue() override {
        const ItemSpecificEfects* pool = Pool();
        if (!pool) return;
        const ItemSpecificEfects& p = *pool;
        const PlayerCapSettings& c = p.PlayerCaps;
        const auto f = [](auto n) { return static_cast<float>(n); };
        Show(Cut(p.Harvesting * kHarvestingScale), f(c.HarvestingRange) * kHarvestingScale);
    }
};

} // namespace rw
