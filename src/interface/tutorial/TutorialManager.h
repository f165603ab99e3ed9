// The battle tutorial's progress. Only what the characters call, until the class itself is built.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class TutorialManager : public engine::Component {
    RW_COMPONENT(TutorialManager)
public:
    // One character of the tutorial was reset.
    void KillEnemy() {}
};

} // namespace rw
