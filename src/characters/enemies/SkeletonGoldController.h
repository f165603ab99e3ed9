// A gold skeleton: the melee enemy with the gold skeletons' size, orb and level-up rules.
#pragma once
#include "characters/enemies/EnemyController.h"
#include "characters/enemies/GoldSkeleton.h"

namespace rw {

class SkeletonGoldController : public GoldSkeleton<EnemyController> {
    RW_COMPONENT(SkeletonGoldController)
public:
    SkeletonGoldController() = default;
};

} // namespace rw
