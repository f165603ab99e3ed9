// The common class of every enemy of a run: values per level from its tuning record, a spawn
// effect, the per-frame choice between walking to the squad circle and closing in on a hero,
// attacks on the beat of its attack clip, damage with the effect of its flavour (burn, slow, stun,
// knock-back), crossing the squad circle, and a death that is announced, drops orbs and returns
// the enemy to the object pool.
#pragma once
#include "characters/base/HumanoidController.h"
#include "core/enums/EventTypes.h"

#include <cstdint>

namespace engine::ui {
class Slider;
}

namespace rw {

class EnemyVariables;
class CircleAreaController;
class PlayerController;
struct EnemyValue;

class EnemyController : public HumanoidController {
    RW_COMPONENT(EnemyController)
public:
    EnemyController() = default;

    engine::Ref<EnemyVariables> enemyVariables;
    engine::Ref<CircleAreaController> targetArea;
    engine::Ref<PlayerController> targetPlayer;
    engine::Ref<engine::ui::Slider> HealthSlider; // only enemies that show a bar; they drop the orb burst
    int32_t level = 0;
    bool isInside = false;
    bool isStunned = false;
    bool isSpawned = false;    // read by the enemy registry; written by this class and its kinds
    bool canKnockBack = false; // read by the tornado skill
    bool isAttacking = false;
    int32_t avoidancePriority = 0;
    bool isBoss = false;
    int32_t burnDuration = 0;

    // --- overrides of the character base
    void Initialize(int level) override;
    void OnEnable() override;
    void OnDisable() override;
    void GameStart() override;
    void GameStop() override;
    void Movement(glm::vec3 target) override;
    void Attack() override;
    void ApplyAttackEvent() override;
    void ReceiveDamage(float value, rw::AttackType type, float duration, int burnValue, bool critic) override;
    void StandardEffect(float value) override;
    void FireEffect(float value, int duration) override;
    void IceEffect(float duration, float value) override;
    void ElectricEffect() override;
    void StunEffect(float duration) override;
    void StunHit(float value, float duration) override;
    void ThrowEffect() override;
    void Die() override;
    void SkillCoolDown() override {}
    void PlayInitializeSound() override;
    void PlayAttackStartSound() override;
    void PlayAttackEndSound() override;
    void PlayDeadSound() override;

    // --- operations the enemy adds, in slot order
    virtual void LevelUp();
    virtual engine::Routine WaitSpawnVfx();
    virtual void SetTarget();
    virtual int GetCollisionDamage() const;
    virtual void CreateCollectible();
    virtual void SpawnExperienceCollectibles();

    void SelectTarget();

    static constexpr int kOrbBurstCount = 20;

protected:
    // The entry of EnemyValues for `lvl`; the last one for a level beyond the table.
    const EnemyValue& ValuesFor(int lvl) const;
    // The enemy's own death steps, run once per life by Die (and by kinds that add to it).
    void EnemyDeath();
    // Raises `event` with this enemy's scene object.
    void Announce(EventTypes event);
    // Whether the enemy may move and animate now: the run runs, or the battle tutorial plays.
    bool MayRun() const;
    void SetAnimationSpeed(float value);
    void TweenBaseColor(const glm::vec4& color);
    // Whether the agent turns the enemy to face its way. Off while it strikes: it faces its target
    // and the crowd's shoves must not turn its back on it.
    void FaceByWalking(bool walking);

private:
    engine::Routine DelayRoutine();
    engine::Routine BurnEffectRoutine(int value);
    engine::Routine ResetRoutine(float time);
    void ClearOverlays();
    void CrossCircle(float distance, float radius);
    void StepTowardSquad(glm::vec3 centre, float radius, PlayerController* closest, bool rechoose);
    bool TargetStillInSquad() const;

    bool capturedOnce_ = false; // the authored material and avoidance priority are known
};

} // namespace rw
