// The Healer: homing bolts at its target; its ultimate heals the whole squad and, once upgraded,
// refills every other hero's charge.
#pragma once
#include "characters/heroes/BufferPlayerController.h"

namespace rw {

class CharacterEffect;

class HealBufferController : public BufferPlayerController {
    RW_COMPONENT(HealBufferController)
public:
    engine::Ref<engine::SceneObject> projectileParent;
    engine::Ref<CharacterEffect> standartParticle;
    engine::Ref<CharacterEffect> buffedParticle;

    void SkillEffect() override;
    bool OnClipEvent(std::string_view name) override;
    // The attack clip's bolt at the target enemy; nothing without a target or a bolt.
    void CreateProjectile();
};

} // namespace rw
