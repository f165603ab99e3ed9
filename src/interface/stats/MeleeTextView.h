// A stat label of the melee heroes' power against its cap.
#pragma once
#include "characters/items/ItemSpecificEfects.h"
#include "interface/stats/BaseStatsTextView.h"

namespace rw {

class MeleeTextView : public BaseStatsTextView {
    RW_COMPONENT(MeleeTextView)
public:
    void SetValue() override {
        const ItemSpecificEfects* pool = Pool();
        if (!pool) return;
        const ItemSpecificEfects& p = *pool;
        const PlayerCapSettings& c = p.PlayerCaps;
        const auto f = [](auto n) { return static_cast<float>(n); };
        Show(f(p.MeleePower), f(c.ClassAttack));
    }
};

} // namespace rw
