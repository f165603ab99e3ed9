// A skeleton enemy template's own type: the enemy base unchanged.
#pragma once
#include "characters/enemies/EnemyController.h"

namespace rw {

class SkeletonBossController : public EnemyController {
    RW_COMPONENT(SkeletonBossController)
public:
    SkeletonBossController() = default;
};

} // namespace rw
