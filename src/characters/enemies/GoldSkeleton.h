// The gold skeletons' overrides, over the plain or the ranged enemy base: a size of its own each
// life, an orb only now and then, and a level-up in place that leaves it standing.
#pragma once
#include "characters/base/CharacterEffect.h"
#include "characters/enemies/GoldSkeletonRules.h"
#include "engine/scene/Ref.h"

namespace rw {

template <class Base> class GoldSkeleton : public Base {
public:
    engine::Ref<CharacterEffect> LevelUpParticle;

    void Initialize(int level) override {
        Base::Initialize(level);
        goldskeleton::DrawScale(*this);
    }
    void LevelUp() override { goldskeleton::LevelUpInPlace(*this, LevelUpParticle.Get()); }
    void CreateCollectible() override {
        if (goldskeleton::DrawsOrb()) Base::CreateCollectible();
    }
};

} // namespace rw
