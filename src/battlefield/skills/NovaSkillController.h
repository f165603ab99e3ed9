// The nova skill: at every level interval inside a chapter a ring of force bursts from the squad
// and hits every enemy within its radius; at max level it stuns them.
#pragma once
#include "battlefield/skills/BaseSkillController.h"
#include "core/tuning/NovaSettings.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/SceneObject.h"

namespace rw {

class NovaSkillController : public BaseSkillController {
    RW_COMPONENT(NovaSkillController)
public:
    // Seconds between the flash and the hit, and how long the hit's effect lasts.
    static constexpr float kFlashLeadSeconds = 0.2f;
    static constexpr float kHitSeconds = 1.5f;
    static constexpr int kMaxCount = 7;

    NovaSettings novaSettings;
    engine::Ref<engine::ParticleSystem> novaParticle;
    engine::Ref<engine::SceneObject> novaParent;

    NovaSkillController() { Type = ObjectType::BombSkill; }

    void CheckSkillEvent(EventArgs& args) override;
    void MaxLevel() override;
    void PlayAttackStartSound();

private:
    engine::Routine AttackRoutine();
    float Interval() const;
    void Burst();
};

} // namespace rw
