// A gold skeleton archer: the ranged enemy with the gold skeletons' size, orb and level-up rules.
#pragma once
#include "characters/enemies/GoldSkeleton.h"
#include "characters/enemies/RangedEnemyController.h"

namespace rw {

class SkeletonGoldArcherController : public GoldSkeleton<RangedEnemyController> {
    RW_COMPONENT(SkeletonGoldArcherController)
public:
    SkeletonGoldArcherController() = default;
};

} // namespace rw
