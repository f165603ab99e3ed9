// A stat label of the ultimate's timer against its cap.
#pragma once
#include "characters/items/ItemSpecificEfects.h"
#include "interface/stats/BaseStatsTextView.h"

namespace rw {

class UltiSpeedTextView : public BaseStatsTextView {
    RW_COMPONENT(UltiSpeedTextView)
public:
    void SetValue() override {
        const ItemSpecificEfects* pool = Pool();
        if (!pool) return;
        const ItemSpecificEfects& p = *pool;
        const PlayerCapSettings& c = p.PlayerCaps;
        const auto f = [](auto n) { return static_cast<float>(n); };
        Show(Cut(p.UltiTimer), f(c.UltiSpeed));
    }
};

} // namespace rw
