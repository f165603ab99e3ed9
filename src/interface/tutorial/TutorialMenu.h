// The menu part of the tutorial. Only what the game core calls, until the class itself is built.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class TutorialMenu : public engine::Component {
    RW_COMPONENT(TutorialMenu)
public:
    // Starts the menu tutorial when it is due.
    void Initialize() {}
};

} // namespace rw
