// The menu's reward fly-in. Only what the game core calls, until the class itself is built.
#pragma once
#include "engine/ui/RectTransform.h"
#include "interface/views/ViewBase.h"

#include <cstdint>
#include <string>
#include <vector>

namespace rw {

class RewardPileView : public ViewBase {
    RW_COMPONENT(RewardPileView)
public:
    // Shows the rewards flying from `startPos` into the menu's counters.
    void GetRewardsList(const std::vector<std::string>&, const std::vector<int32_t>&, engine::ui::RectTransform*) {}
    // Shows one reward of the type named `type` flying from `startPos`.
    void GetSingleReward(const std::string&, int32_t, engine::ui::RectTransform*) {}
};

} // namespace rw
