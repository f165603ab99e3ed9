// The base of every shot on the battlefield: set-up by the shooter, the straight flight at a
// constant speed, the hit poll that tests the closest character of the other side against its
// footprint, the life-steal heal of the shooter, the hit, lingering when stuck in a target and
// the return to the object pool.
//
//   auto* shot = pool.SpawnFromPool(ObjectType::Arrow, {}, {}, &projectileParent)->GetComponent<ArrowController>();
//   shot->player = this; shot->SetSkin(skinValue);
//   shot->Initialize(ObjectType::Arrow, false, damage, isUltiActive, critic);
//   ... on the throw event: shot->Movement(target - position);   // then forget it
#pragma once
#include "core/enums/AttackType.h"
#include "core/enums/ObjectType.h"
#include "core/events/EventArgs.h"
#include "core/interfaces/IAttackable.h"
#include "core/tuning/ProjectileSettings.h"
#include "core/tuning/TuningTypes.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <glm/vec3.hpp>
#include <vector>

namespace rw {

class HumanoidController;
class PlayerController;
class EnemyController;
class EnemyManager;

class BaseProjectileController : public engine::Component, public IAttackable {
public:
    static constexpr float kPollsPerFlight = 40.0f;
    static constexpr int kLastTutorialCount = 1; // below 2 the tutorials run

    const ProjectileSettings* projectileSettings = nullptr;
    float moveTime = 0.0f;    // seconds of flight
    float endTime = 0.0f;     // seconds a stuck shot lingers
    float endDistance = 0.0f; // units per second
    float damage = 0.0f;
    float attackRadius = 0.0f;
    bool critic = false;
    rw::AttackType attackType = rw::AttackType::Default;
    engine::Ref<engine::SceneObject> attackPosition; // the tip; searches start here
    bool isUlti = false;
    rw::ObjectType objectType = rw::ObjectType::Arrow;
    bool targetIsPlayer = false;
    engine::Ref<HumanoidController> target;
    engine::Ref<PlayerController> player;
    AssetRef ultiEndSound;

    virtual void Initialize(rw::ObjectType type, bool targetIsPlayer, float damage, bool skillActive, bool critic);
    virtual void Movement(glm::vec3 direction);
    virtual void CheckTarget() {}
    void Attack() override;
    virtual engine::Routine ResetRoutine();
    virtual void Reset();
    virtual void Reset(EventArgs& args);
    // Dresses the shot in the look of skin `a` of the hero who fires it; a shot back in the pool
    // wears skin 0 again. Without looks of its own it keeps the one it has.
    virtual void SetSkin(int a);

    void OnEnable() override;
    void OnDisable() override;

    // Whether the shot has been launched and not yet returned.
    bool IsLaunched() const { return launched_; }
    // The character a stuck shot rides on, or null.
    HumanoidController* Host() const { return host_.Get(); }

    // The registry the shots of this moment search: the scene's during the tutorials, else the run's.
    static EnemyManager* Registry();
    static bool InTutorial();

protected:
    BaseProjectileController() = default;

    // Heals the shooter by the run's capped life steal of one hit; truncated toward zero.
    void LifeSteal() const;
    // The standard damage call of direct hits.
    void Hit(HumanoidController& character, float duration = 0.0f, int burnValue = 0) const;
    // Drops characters that are gone; false when `target` was hit before by this shot, else records it.
    bool FirstHitOnTarget(std::vector<engine::Ref<HumanoidController>>& hits) const;
    // Decreases the count; flies on while it was 2 or more, else sticks in a living target or ends.
    void PiercingRule(int& piercingCount);
    // Sticks into `target`: moves with it and lingers until it dies or `endTime` has passed.
    void StickIntoTarget();
    // Every living enemy within `radius` of `point`, in registry order.
    static std::vector<EnemyController*> LivingEnemiesAround(glm::vec3 point, float radius);
    glm::vec3 TipPosition() const;
    // True while Reset ran since the shot was launched or stuck, to end a launch early.
    bool EndedSinceLaunch() const { return !launched_ || host_; }
    void MarkLaunched() { launched_ = true; }
    // The character this shot rides on; its death withdraws the shot.
    void SetHost(HumanoidController* character);

private:
    void OnCharacterDead(EventArgs& args);
    void CheckOnce();
    void CheckAtHeroes();
    void CheckAtEnemies();
    engine::Routine CheckTargetEnum();
    engine::Routine MovementRoutine(glm::vec3 d);
    void Withdraw(bool toPoolAlways);

    engine::Ref<HumanoidController> host_;
    bool launched_ = false;
};

} // namespace rw
