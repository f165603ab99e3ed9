// The base of every hero and hero summon: stats from the hero's tuning record, the run's item
// pool and the portal bonus; skin; overhead bars with their ticks and trailing damage bar;
// following its formation slot inside the squad circle; target choice while the squad stands;
// the melee hit; damage intake with portal immunity, ghost mode, dodge and armour; contact damage;
// death. The ultimate's charge and effect are hooks that the hero kinds fill in.
#pragma once
#include "characters/base/DamageRules.h"
#include "characters/base/HumanoidController.h"
#include "characters/heroes/PlayerVariables.h"
#include "core/tuning/TuningTypes.h"
#include "engine/navigation/NavigationSystem.h"

#include <vector>

namespace rw {

class PlayerVariables;
class EnemyController;
class CircleAreaController;
class ItemSpecificEfects;

class PlayerController : public HumanoidController {
    RW_COMPONENT(PlayerController)
public:
    // The navigation areas of a hero in ghost mode: the ghost ground that a map authors, and the
    // ordinary ground as well, where a map has none, so that ghosts keep walking with the squad.
    static constexpr int kGhostAreaMask =
        (1 << engine::NavigationSystem::kGhostArea) | (1 << engine::NavigationSystem::kWalkableArea);
    static constexpr int kGroundAreaMask = 1 << engine::NavigationSystem::kWalkableArea;

    PlayerController() = default;

    engine::Ref<PlayerVariables> playerVariables;
    bool skillActive = false;
    int skinValue = 0;
    engine::Ref<EnemyController> targetEnemy;
    std::vector<engine::Ref<EnemyController>> targets;
    bool isUltiActive = false;
    float animationValue = 0.0f;
    float animationChangeValue = 0.0f;
    int damageCount = 0;
    int speedCount = 0;
    float firstHealth = 0.0f;
    float firstDamage = 0.0f;
    float firstHealthRate = 0.0f;
    float damageRate = 0.0f;
    bool dmgStackOn = false;
    float firstUltiPower = 0.0f;
    float ultiPowerRate = 0.0f;
    int ultiPower = 0;
    float ultiTimer = 0.0f;
    bool ghostEffect = false;
    engine::Ref<::rw::CircleAreaController> circleAreaController;
    std::vector<engine::Ref<engine::SceneObject>> segments;
    float timerValue = 0.0f;

    // --- overrides of the character base
    void Initialize(int level) override;
    void OnEnable() override;
    void OnDisable() override;
    void GameStart() override;
    void GameStop() override;
    void SetAnimation(const std::string& name) override;
    void Movement(glm::vec3 target) override;
    void Attack() override;
    void LookAtTarget(engine::SceneObject* target) override;
    void ApplyAttackEvent() override;
    void ReceiveDamage(float value, rw::AttackType type, float duration, int burnValue, bool critic) override;
    void Healing(float value, bool isParticleActive) override;
    void CheckDie(EventArgs& args) override;
    void Die() override;
    void SkillCoolDown() override;
    void SkillCanStart() override;
    void SkillActive() override;
    void SkillDoneEvent() override;
    void PlayInitializeSound() override;
    void PlayAttackStartSound() override;
    void PlayUltiSound() override;
    void PlayAttackEndSound() override;
    void PlayDeadSound() override;

    // --- operations the hero adds, in slot order
    virtual void LevelUp();
    virtual void GiveBuffToNewPlayer(EventArgs&) {}
    virtual void HealEvent(EventArgs& args);
    virtual void ManaBuff();
    virtual void DamageEvent(EventArgs& args);
    virtual void DamageBuff();
    virtual void DamageDebuff();
    virtual void SpeedEvent(EventArgs& args);
    virtual void SpeedBuff();
    virtual void SpeedDebuff();

    // --- non-virtual operations
    void SetSkin();
    void ReCalcMapVariables();
    void WaveUpReset();
    void CreateHealthSegments();
    void SelectTarget();
    void UpdateAnimation();
    void ClearSpeedParticle();
    // The life-steal heal; nothing for 0 or less, nor for a hero that is not alive.
    void Healing(int value);
    float GetFirstHealth() const { return firstHealth; }
    float GetHealth() const { return health; }
    const CharacterMaterialPtr& GetFirstMaterial() const { return firstMaterial; }

protected:
    // The hero base's melee hit, for kinds that add to it.
    void MeleeHit();
    // One swing's damage against one enemy: ultimate power while it runs, berserker, critical.
    HitRoll RollMeleeHit(int r) const;
    // While the ultimate runs without moving, its clip holds animation, movement and facing.
    bool UltimateHolds() const;
    // Waits for the hero's next attack to start an ultimate that cannot start while running.
    engine::Routine SkillRoutine();
    // After a clip that held the figure: a walking hero walks on, a fighting one swings again.
    void TakeUpStateAgain();

private:
    void ComputeRates(const ItemSpecificEfects* items);
    void ComputeStats();
    void SetAttackSpeedParameter(const ItemSpecificEfects* items);
    void FillBars();
    void DestroySegments();
    void ShowDodge();
    bool TakesNoHit() const;
    void PlaySettingsClip(const AssetRef& clip);
    // Buffs in force end with a set-up: their counts and particles start from zero.
    void ClearBuffCounts();
    // The ultimate's charge: fills over unpaused run time, then lets the ultimate start.
    engine::Routine UltiCheck();
    engine::Routine DamageStack();
    engine::Routine DelayRoutine();
    engine::Routine CollisionDamage();

    // The material each skin's renderer was authored with, taken at the first skin change, so that
    // a flash shown at that moment never becomes the material to restore.
    std::vector<CharacterMaterialPtr> skinMaterials_;
};

} // namespace rw
