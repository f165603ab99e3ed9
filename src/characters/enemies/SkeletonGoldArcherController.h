// A gold skeleton archer: the ranged enemy with the gold skeletons' size, orb and level-up rules.
#pragma once
#include "characters/enemies/RangedEnemyController.h"

namespace rw {

class CharacterEffect;

class SkeletonGoldArcherController : public RangedEnemyController {
    RW_COMPONENT(SkeletonGoldArcherController)
public:
    SkeletonGoldArcherController() = default;
    engine::Ref<CharacterEffect> LevelUpParticle;

    void Initialize(int level) override;
    void LevelUp() override;
    void CreateCollectible() override;
};

} // namespace rw
