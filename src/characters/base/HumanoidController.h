// The common base of every character on the battlefield (heroes, summons, enemies, bosses, the
// breakable box): combat values, movement state, movement on the navigation mesh, animation,
// turning toward a target, the melee hit of enemies, the damage intake every dealer calls, death
// and the return to the object pool. Most operations are hooks that the subclasses fill in.
#pragma once
#include "characters/base/CharacterMaterial.h"
#include "characters/base/Variables.h"
#include "core/enums/AttackType.h"
#include "core/enums/CharacterSituationType.h"
#include "core/enums/ObjectType.h"
#include "core/events/EventArgs.h"
#include "core/interfaces/IAttackable.h"
#include "core/interfaces/IMoveable.h"
#include "core/interfaces/IPoolable.h"
#include "engine/animation/ClipEventReceiver.h"
#include "engine/scene/Component.h"

#include <glm/vec3.hpp>
#include <string>
#include <string_view>

namespace engine {
class Animator;
class NavAgent;
class SceneObject;
} // namespace engine

namespace rw {

class GameManager;

class HumanoidController : public engine::Component,
                           public engine::ClipEventReceiver,
                           public IPoolable,
                           public IMoveable,
                           public IAttackable {
public:
    engine::Ref<::rw::Variables> Variables;
    float attackRadius = 0.0f; // world units; also the stopping distance while attacking
    float damageRadius = 0.0f; // world units around an attack point
    rw::AttackType attackType = rw::AttackType::Default;
    float damage = 0.0f;
    float health = 0.0f;
    float maxHeath = 0.0f;
    float speed = 0.0f;
    float firstSpeed = 0.0f;
    CharacterSituationType stateType = CharacterSituationType::None;
    CharacterMaterialPtr firstMaterial;

    // --- the virtual operations, in slot order
    virtual void Initialize(int level);
    void OnEnable() override;  // the enable hook
    void OnDisable() override; // the disable hook
    virtual void GameStart();
    virtual void GameStop();
    void Reset() override;
    virtual void SetAnimation(const std::string& name);
    void Movement(glm::vec3 target) override;
    virtual void CheckAttackDistance(glm::vec3 target);
    void Attack() override;
    virtual void LookAtTarget(engine::SceneObject* target);
    virtual void ApplyAttackEvent() {}
    virtual void ReceiveDamage(float value, rw::AttackType type, float duration, int burnValue, bool critic);
    virtual void StandardEffect(float) {}
    virtual void FireEffect(float, int) {}
    virtual void IceEffect(float, float) {}
    virtual void ElectricEffect() {}
    virtual void StunEffect(float) {}
    virtual void ThrowEffect() {}
    // The effects of a surviving hit, by attack kind; a stun's order and length are the kind's own.
    void ApplyHitEffects(float value, rw::AttackType type, float duration, int burnValue);
    virtual void StunHit(float value, float duration);
    virtual void Healing(float, bool) {}
    virtual void CheckDie(EventArgs&) {}
    virtual void Die();
    virtual void SkillCoolDown() {}
    virtual void SkillCanStart() {}
    virtual void SkillActive() {}
    virtual void SkillEffect() {}
    virtual void SkillDoneEvent() {}
    virtual void PlayInitializeSound() {}
    virtual void PlayAttackStartSound() {}
    virtual void PlayUltiSound() {}
    virtual void PlayAttackEndSound() {}
    virtual void PlayDeadSound() {}

    // --- non-virtual operations
    void AnimatorSetFloat(std::string_view name, float value);
    void AnimatorSetBool(std::string_view name, bool condition);
    void ResetMovement();
    void ResetMaterial();
    void ApplyAttack(HumanoidController* target, const engine::SceneObject& attackPosition);
    float GetSpeed() const { return speed; }
    rw::ObjectType GetObjectType() const;
    bool IsAlive() const { return health > 0.0f; }
    void SetSpeed(float movementSpeed);

    // Clip events call the operation of their name.
    bool OnClipEvent(std::string_view name) override;

    // The battle tutorial runs while the save record's tutorial counter is 0.
    static bool IsBattleTutorial();
    // The run flag; false when no run manager exists.
    static bool IsGameRunning();
    static GameManager* Game();

protected:
    HumanoidController() = default;

    // The animator, looked up on the figure when none was authored; null when there is none.
    engine::Animator* FindAnimator();
    engine::NavAgent* Agent() const;
    bool AgentCanMove() const;
    // Shows `material` on the body renderer; nothing without one.
    void ShowMaterial(const CharacterMaterialPtr& material);
    // Takes the body renderer's material as the one to restore, when none is known yet.
    void CaptureFirstMaterial();

    // Marks the end of this life; false when it had already ended. Each class's Die starts here,
    // so that a second death (a hit on the dead, a nested win) does nothing.
    bool EndLife();
    bool LifeEnded() const { return lifeEnded_; }
    // The base death: health 0, the death effect left where the character fell, back to the pool.
    // Runs once per life, whoever asks.
    void BaseDeath();

private:
    void ReturnToPool();
    void AttachDeadParticle();

    bool lifeEnded_ = true; // no life before the first set-up
    bool baseDeathDone_ = false;
};

} // namespace rw
