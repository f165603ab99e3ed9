// The evil eye enemy: the enemy base unchanged, as a type of its own for its template.
#pragma once
#include "characters/enemies/EnemyController.h"

namespace rw {

class EvilEyeController : public EnemyController {
    RW_COMPONENT(EvilEyeController)
public:
    EvilEyeController() = default;
};

} // namespace rw
