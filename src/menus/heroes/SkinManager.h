// The heroes' chosen and earned skins. Only what the game core calls, until the class itself is built.
#pragma once
#include "engine/scene/Component.h"

namespace rw {

class SkinManager : public engine::Component {
    RW_COMPONENT(SkinManager)
public:
    // Takes the skins from the save record.
    void Load() {}
};

} // namespace rw
