// A stat label of the life-steal rate against its cap.
#pragma once
#include "characters/items/ItemSpecificEfects.h"
#include "interface/stats/BaseStatsTextView.h"

namespace rw {

class LifeStealTextView : public BaseStatsTextView {
    RW_COMPONENT(LifeStealTextView)
public:
    void SetValue() override {
        const ItemSpecificEfects* pool = Pool();
        if (!pool) return;
        const ItemSpecificEfects& p = *pool;
        const PlayerCapSettings& c = p.PlayerCaps;
        const auto f = [](auto n) { return static_cast<float>(n); };
        Show(Cut(p.LifeStealRate), f(c.LifeSteal));
    }
};

} // namespace rw
