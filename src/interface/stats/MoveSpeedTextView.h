// A stat label of the squad's speed, at 12.5 to one against its cap.
#pragma once
#include "characters/items/ItemSpecificEfects.h"
#include "interface/stats/BaseStatsTextView.h"

namespace rw {

class MoveSpeedTextView : public BaseStatsTextView {
    RW_COMPONENT(MoveSpeedTextView)
public:
    static constexpr float kMoveSpeedScale = 12.5f;

    void SetValue() override {
        const ItemSpecificEfects* pool = Pool();
        if (!pool) return;
        const ItemSpecificEfects& p = *pool;
        const PlayerCapSettings& c = p.PlayerCaps;
        Show(Cut(p.Speed * kMoveSpeedScale), Cut(c.MoveSpeed * kMoveSpeedScale));
    }
};

} // namespace rw
