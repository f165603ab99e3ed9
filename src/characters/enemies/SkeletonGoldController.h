// A gold skeleton: a size of its own each life, an orb only now and then, and a level-up in
// place that leaves it standing.
#pragma once
#include "characters/enemies/EnemyController.h"

namespace rw {

class CharacterEffect;

class SkeletonGoldController : public EnemyController {
    RW_COMPONENT(SkeletonGoldController)
public:
    SkeletonGoldController() = default;
    engine::Ref<CharacterEffect> LevelUpParticle;

    void Initialize(int level) override;
    void LevelUp() override;
    void CreateCollectible() override;
};

} // namespace rw
