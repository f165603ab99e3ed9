// A stat label of the critical-hit chance against its cap.
#pragma once
#include "characters/items/ItemSpecificEfects.h"
#include "interface/stats/BaseStatsTextView.h"

namespace rw {

class CritTextView : public BaseStatsTextView {
    RW_COMPONENT(CritTextView)
public:
    void SetValue() override {
        const ItemSpecificEfects* pool = Pool();
        if (!pool) return;
        const ItemSpecificEfects& p = *pool;
        const PlayerCapSettings& c = p.PlayerCaps;
        const auto f = [](auto n) { return static_cast<float>(n); };
        Show(Cut(p.CritChance), f(c.CritChance));
    }
};

} // namespace rw
