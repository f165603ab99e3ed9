// The boss that ends a boss chapter: an enemy whose ultimate abilities open by health thresholds
// and fire at random at most once every MaxTime seconds, whose hits are boosted by the run's boss
// damage, and whose death by damage wins the chapter once. Its abilities (summons, self-buff,
// charge, rock throw, ground slam, projectile fans, spiral, laser, quick turns, a bomb in hand)
// are fired by events of its clips; every one of them is marked on the ground in warm red first.
#pragma once
#include "characters/enemies/EnemyController.h"
#include "core/tuning/EnemyBossSettings.h"
#include "engine/tweens/Tween.h"

#include <cstdint>
#include <vector>

namespace rw {

class BaseProjectileController;
class CharacterEffect;
class ObjectPool;
class SquadManager;

class BossControllers : public EnemyController {
    RW_COMPONENT(BossControllers)
public:
    BossControllers() = default;

    EnemyBossSettings enemyBossSettings;
    float rotationSpeed = 10.0f;
    float timer = 0.0f; // seconds since the last ulti
    bool ultiReady = false;
    bool isUltiActive = false;
    bool canRotate = true;
    int32_t clamp = 45; // half size of the square a charge keeps the boss in, world units
    engine::Ref<engine::SceneObject> indicator;
    engine::Ref<CharacterEffect> indicatorParticle;
    std::vector<engine::Ref<PlayerController>> targetPlayers;
    std::vector<Ulti> openedUlties;
    std::vector<Ulti> ulties;
    float buffDuration = 10.0f; // seconds
    float buffSpeed = 0.0f;
    int32_t buffDamage = 0;
    std::vector<engine::Ref<engine::SceneObject>> spawnPositions;
    rw::ObjectType spawnEnemyType = rw::ObjectType::Skeleton;
    float launchRotationDuration = 2.0f;              // seconds
    float launchMoveDistance = 12.0f;                 // world units
    float launchMoveDuration = 0.8f;                  // seconds
    engine::Ref<engine::SceneObject> launchIndicator; // its child "Line" is the warm-red lane
    engine::Ref<engine::SceneObject> projectileTemplate;
    engine::Ref<engine::SceneObject> projectileParent;
    engine::Ref<engine::SceneObject> handParent;
    engine::Ref<engine::SceneObject> indicatorTemplate;
    engine::Ref<CharacterEffect> projectileImpact;
    float indicatorOfProjectileDuration = 2.5f;
    engine::Ref<BaseProjectileController> projectileController;
    rw::ObjectType EyeProjectileControllerType = rw::ObjectType::MucusProjectile;
    // The fan's muzzle as a template marks it; the volleys themselves leave from projectileParent.
    engine::Ref<engine::SceneObject> EyeprojectileParent;
    int32_t EyeProjectileCount = 2;
    int32_t EyeSpiralCount = 2;
    engine::Ref<CharacterEffect> UltiParticle;
    // A held fan projectile; the volleys take fresh ones from the pool, so nothing sets it.
    engine::Ref<BaseProjectileController> EyeprojectileController;
    // Where the laser's warm-red lane shows before the strike; part of the laser effect.
    engine::Ref<engine::SceneObject> laserWarning;
    // Shown from the start of their clips up to the ability itself: the warm-red lanes of a fan
    // volley and the spiral's reach (its shots' lanes and the push round the boss), and the modest
    // marks of the summons' landing spots and of the self-buff.
    engine::Ref<engine::SceneObject> fanWarning;
    engine::Ref<engine::SceneObject> spiralWarning;
    engine::Ref<engine::SceneObject> summonWarning;
    engine::Ref<engine::SceneObject> buffWarning;

    // --- overrides of the enemy base
    void Initialize(int level) override;
    void OnEnable() override;
    void OnDisable() override;
    void SetAnimation(const std::string& name) override;
    void Movement(glm::vec3 target) override;
    void Attack() override;
    void LookAtTarget(engine::SceneObject* target) override;
    void ApplyAttackEvent() override;
    void ReceiveDamage(float value, rw::AttackType type, float duration, int burnValue, bool critic) override;
    void Die() override;
    void SetTarget() override;
    void SpawnExperienceCollectibles() override {}
    bool OnClipEvent(std::string_view name) override;

    // --- operations the boss adds, in slot order
    virtual void CreateProjectile(rw::ObjectType projectileType);
    virtual void BuffHimSelfEvent();
    virtual void SpawnUnitsEvent();
    virtual void LaunchTargetEvent();
    virtual void StartAimTargetEvent();
    virtual void ThrowObjectEvent();
    virtual void ThrowProjectileEvent();

    // Clip events at the start of an ability's wind-up: each shows that ability's mark.
    void WarnFanEvent();
    void WarnSpiralEvent();
    void WarnSummonEvent();
    void WarnBuffEvent();

    void UseUlti(const Ulti& ulti);
    void UpdateUltiAnimation(const Ulti& ulti);
    void CanChangeAnimation();

    // --- close-range abilities
    void CreateEnemy(rw::ObjectType type, engine::SceneObject& transform);
    void LaunchTarget(glm::vec3 targetPosition, glm::quat rotation);
    void CheckClampPosition(glm::quat rotation);
    void SpawnIndicator();
    void GroundSlam();
    void CreateRock();

    // --- ranged abilities
    void SpiralMovementRoutine();
    void LaserUlti();
    void LaserFollow();
    void RotateToPlayer();
    void RotateWolfToPlayer();
    std::vector<PlayerController*> GetEnemiesInLine(glm::vec3 lineStart, glm::vec3 direction, float magnitude,
                                                    float lineThickness) const;
    static glm::vec3 GetClosestPointOnLine(glm::vec3 lineStart, glm::vec3 lineEnd, glm::vec3 point);

    // The direction of projectile i of a fan volley of n, in degrees off the boss's forward.
    static float FanAngle(int i, int n);
    // The direction of projectile i of a spiral of n, in degrees off the boss's forward: whole
    // steps of 360 / n.
    static float SpiralAngle(int i, int n);

    // Delayed calls and tweens of abilities still to come; the boss's death cancels them.
    size_t PendingAbilityCount() const;

    static constexpr float kSlamRadiusFactor = 1.2f;
    static constexpr float kSpiralPushReach = 7.0f; // world units
    static constexpr int kLaserDamageFactor = 6;
    static constexpr float kLaserLength = 25.0f; // world units
    static constexpr float kLaserThickness = 3.0f;
    static constexpr float kChargeSweepReach = 3.0f; // world units round the charging boss
    static constexpr float kRockReach = 3.0f;        // world units round the rock's landing

protected:
    // Keeps a delayed call or ability tween so that death and set-up can cancel it.
    engine::Tween& Keep(engine::Tween tween);
    // Cancels the abilities in flight, pools what they took and puts back what they detached.
    void CancelAbilities();
    ObjectPool* Pool() const;
    SquadManager* Squad() const;
    PlayerController* ClosestHero() const;
    glm::vec3 CirclePosition() const;
    // Jumps `hero` 5 units away from the boss.
    void PushAway(PlayerController& hero, float seconds, float height);
    // The signed yaw, degrees, from the boss's forward to the closest hero, clamped to +-limit.
    bool AngleToClosest(float limit, float& angle) const;
    void TurnBy(float degrees, float seconds);
    BaseProjectileController* TakeProjectile(rw::ObjectType type, float value);
    void ReturnHeldProjectile();

private:
    // The slam's hit radius: the first level's damage radius, widened.
    float SlamReach() const;
    void ReturnCircle(engine::SceneObject& circle);
    engine::Routine UltimateCooldown();
    engine::Routine BuffTimeRoutine();
    engine::Routine SkeletonIndicator();
    void OpenUlties();
    void FanVolley();
    void SetLine(float from, float to);
    void ReattachAbilityObjects();
    // Hides the marks of the abilities still winding up.
    void HideWindUpMarks();
    void MarkChapterOver();

    std::vector<engine::Tween> pending_;
    rw::ObjectType heldType_ = rw::ObjectType::Bomb;
    bool dyingByDamage_ = false;
    bool chapterOver_ = false;
    bool laserHitFirst_ = false;
};

} // namespace rw
