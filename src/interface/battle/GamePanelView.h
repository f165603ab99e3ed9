// The battle display. Only the level-up offer that the draft hands over and what the game core calls, until the class itself is
// built.
#pragma once
#include "core/tuning/SquadCardSettings.h"
#include "interface/views/PanelViewBase.h"

#include <vector>

namespace rw {

class GamePanelView : public PanelViewBase {
    RW_COMPONENT(GamePanelView)
public:
    // Shows an offer at once (check) or queues it behind the waiting popups.
    void LevelUp(std::vector<SquadCardSettings> cards, bool check) {
        (void)cards;
        (void)check;
    }
    // The event map's countdown in seconds.
    float GetEventTimer() const { return 0.0f; }
};

} // namespace rw
