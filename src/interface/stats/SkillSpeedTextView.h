// A stat label of the skills' speed against its cap.
#pragma once
#include "characters/items/ItemSpecificEfects.h"
#include "interface/stats/BaseStatsTextView.h"

namespace rw {

class SkillSpeedTextView : public BaseStatsTextView {
    RW_COMPONENT(SkillSpeedTextView)
public:
    void SetValue() override {
        const ItemSpecificEfects* pool = Pool();
        if (!pool) return;
        const ItemSpecificEfects& p = *pool;
        const PlayerCapSettings& c = p.PlayerCaps;
        const auto f = [](auto n) { return static_cast<float>(n); };
        Show(Cut(p.SkillSpeed), f(c.SkillSpeed));
    }
};

} // namespace rw
