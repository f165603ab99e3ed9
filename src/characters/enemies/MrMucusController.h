// Mr Mucus: a ranged enemy that spits mucus; the ranged base unchanged, as a type of its own.
#pragma once
#include "characters/enemies/RangedEnemyController.h"

namespace rw {

class MrMucusController : public RangedEnemyController {
    RW_COMPONENT(MrMucusController)
public:
    MrMucusController() = default;
};

} // namespace rw
