// A stat label of the dodge chance against its cap.
#pragma once
#include "characters/items/ItemSpecificEfects.h"
#include "interface/stats/BaseStatsTextView.h"

namespace rw {

class DodgeTextView : public BaseStatsTextView {
    RW_COMPONENT(DodgeTextView)
public:
    void SetValue() override {
        const ItemSpecificEfects* pool = Pool();
        if (!pool) return;
        const ItemSpecificEfects& p = *pool;
        const PlayerCapSettings& c = p.PlayerCaps;
        const auto f = [](auto n) { return static_cast<float>(n); };
        Show(Cut(p.DodgeChance), f(c.DodgeChance));
    }
};

} // namespace rw
