// A hero of the squad, as far as the battlefield calls it.
#pragma once
#include "characters/base/HumanoidController.h"

namespace rw {

class PlayerController : public HumanoidController {
    RW_COMPONENT(PlayerController)
};

} // namespace rw
