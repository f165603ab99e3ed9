// A stat label of the ranged heroes' power against its cap.
#pragma once
#include "characters/items/ItemSpecificEfects.h"
#include "interface/stats/BaseStatsTextView.h"

namespace rw {

class RangeTextView : public BaseStatsTextView {
    RW_COMPONENT(RangeTextView)
public:
    void SetValue() override {
        const ItemSpecificEfects* pool = Pool();
        if (!pool) return;
        const ItemSpecificEfects& p = *pool;
        const PlayerCapSettings& c = p.PlayerCaps;
        const auto f = [](auto n) { return static_cast<float>(n); };
        Show(f(p.RangePower), f(c.ClassAttack));
    }
};

} // namespace rw
