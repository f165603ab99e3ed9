// A stat label of the armour radius, with its fraction against its cap.
#pragma once
#include "characters/items/ItemSpecificEfects.h"
#include "interface/stats/BaseStatsTextView.h"

namespace rw {

class ArmorTextView : public BaseStatsTextView {
    RW_COMPONENT(ArmorTextView)
public:
    void SetValue() override {
        const ItemSpecificEfects* pool = Pool();
        if (!pool) return;
        const ItemSpecificEfects& p = *pool;
        const PlayerCapSettings& c = p.PlayerCaps;
        const auto f = [](auto n) { return static_cast<float>(n); };
        Show(p.ArmorRadius, f(c.Armor));
    }
};

} // namespace rw
