// A stat label of the attack speed, at 50 to one against its cap.
#pragma once
#include "characters/items/ItemSpecificEfects.h"
#include "interface/stats/BaseStatsTextView.h"

namespace rw {

class AttackSpeedTextView : public BaseStatsTextView {
    RW_COMPONENT(AttackSpeedTextView)
public:
    static constexpr float kAttackSpeedScale = 50.0f;

    void SetValue() override {
        const ItemSpecificEfects* pool = Pool();
        if (!pool) return;
        const ItemSpecificEfects& p = *pool;
        const PlayerCapSettings& c = p.PlayerCaps;
        Show(Cut(p.AttackSpeed * kAttackSpeedScale), Cut(c.AttackSpeed * kAttackSpeedScale));
    }
};

} // namespace rw
