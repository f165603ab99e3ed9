// The heroes' chosen and earned skins. Only what the game core and the heroes call, until the class
// itself is built.
#pragma once
#include "core/enums/ObjectType.h"
#include "engine/scene/Component.h"

#include <cstdint>

namespace rw {

class SkinManager : public engine::Component {
    RW_COMPONENT(SkinManager)
public:
    // Takes the skins from the save record.
    void Load() {}
    // The selected skin of the small kind `type`; 0 when the kind is not listed.
    int32_t GetAllSkin(ObjectType) const { return 0; }
};

} // namespace rw
