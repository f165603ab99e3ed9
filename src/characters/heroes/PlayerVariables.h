// A hero's data holder. Only what the squad reads, until the class itself is built.
#pragma once
#include "characters/base/Variables.h"
#include "core/tuning/PlayeerSettings.h"

namespace rw {

class PlayerVariables : public Variables {
    RW_COMPONENT(PlayerVariables)
public:
    PlayeerSettings PlayerSettings;
};

} // namespace rw
