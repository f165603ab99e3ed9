// The battle display. Only the level-up offer that the draft hands over, until the class itself is
// built.
#pragma once
#include "core/tuning/SquadCardSettings.h"
#include "engine/scene/Component.h"

#include <vector>

namespace rw {

class GamePanelView : public engine::Component {
    RW_COMPONENT(GamePanelView)
public:
    // Shows an offer at once (check) or queues it behind the waiting popups.
    void LevelUp(std::vector<SquadCardSettings> cards, bool check) {
        (void)cards;
        (void)check;
    }
};

} // namespace rw
