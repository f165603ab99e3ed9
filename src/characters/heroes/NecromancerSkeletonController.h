// A skeleton the necromancer raises: a melee squad member that chases the nearest enemy on every
// movement command instead of keeping a formation slot, never charges an ultimate, outlives its
// necromancer and chapter changes, and crumbles back to the pool when its health runs out.
#pragma once
#include "characters/heroes/PlayerController.h"

namespace rw {

class NecromancerSkeletonController : public PlayerController {
    RW_COMPONENT(NecromancerSkeletonController)
public:
    static constexpr float kSwingRecoverySeconds = 0.5f; // after a hit, before it chases again
    static constexpr float kFlashSeconds = 0.1f;

    void Initialize(int level) override;
    void Movement(glm::vec3 target) override;
    void ApplyAttackEvent() override;
    void ReceiveDamage(float value, rw::AttackType type, float duration, int burnValue, bool critic) override;
    void Die() override;
    void SkillCoolDown() override {}

private:
    engine::Routine DelayRoutine();
    engine::Routine DamageRoutine();
    void JoinSquad();
    void LeaveSquad();
};

} // namespace rw
