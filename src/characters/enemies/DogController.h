// The dog enemy: the enemy base unchanged, as a type of its own for its template.
#pragma once
#include "characters/enemies/EnemyController.h"

namespace rw {

class DogController : public EnemyController {
    RW_COMPONENT(DogController)
public:
    DogController() = default;
};

} // namespace rw
