// The Soldier's bursts and drones.
#include "characters/heroes/SoldierController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/projectiles/BaseProjectileController.h"
#include "characters/base/CharacterEffect.h"
#include "characters/enemies/EnemyController.h"
#include "core/flow/GameManager.h"

#include <algorithm>

namespace rw {

// Fires bursts of bullets on a throw and, during the ultimate, timed volleys from drones. A throw
// puts the prepared bullet back and starts ThreeBulletsRoutine, which takes its own from the pool.
// SkillActive shows the drones and starts DroneAttackTimer, which calls DroneVolley until its
// count is reached and then ends in SkillDoneEvent.
void SoldierController::LookAtTarget(engine::SceneObject* target) {
    HumanoidController::LookAtTarget(target);
}

void SoldierController::CreateProjectile() {
    ReturnPrepared();
    LookUpSkin();
    projectileController = TakeProjectile(ProjectileParent(), ShotRule::UltiReplaces);
}

void SoldierController::ThrowProjectileEvent() {
    ReturnPrepared(); // the burst takes its own bullets
    // Restarting cuts off a burst still under way, so two bursts never overlap.
    RestartRoutine("ThreeBulletsRoutine", ThreeBulletsRoutine());
}

engine::Routine SoldierController::ThreeBulletsRoutine() {
    // No target: the burst fires nothing.
    if (!targetEnemy || !targetEnemy->IsAlive()) co_return;
    glm::vec3 aim = targetEnemy->Owner().Position();
    // The aim point takes the Soldier's own height, so it turns without tilting.
    Owner().LookAt(glm::vec3(aim.x, Owner().Position().y, aim.z));
    // The direction is fixed once: all three bullets fly the same way even if the target moves or
    // dies during the burst.
    glm::vec3 forward = Owner().Forward();
    for (int i = 0; i < kBurstBullets; ++i) {
        LookUpSkin();
        // Each bullet makes its own critical roll. If the pool has none, that bullet is skipped
        // and the burst keeps its rhythm.
        if (BaseProjectileController* bullet = TakeProjectile(ProjectileParent(), ShotRule::Plain))
            bullet->Movement(forward);
        // There is no wait after the last bullet; they leave at about 0, 0.1 and 0.2 seconds.
        if (i + 1 < kBurstBullets) co_await engine::Wait(kBurstGapSeconds);
    }
}

void SoldierController::SkillActive() {
    // At most four drones come out, and fewer when the list is shorter.
    int shown = std::min<int>(kMaxDrones, static_cast<int>(Drones.size()));
    for (int i = 0; i < shown; ++i)
        if (Drones[i].Drone) Drones[i].Drone->SetActive(true);
    RestartRoutine("DroneAttackTimer", DroneAttackTimer());
}

engine::Routine SoldierController::DroneAttackTimer() {
    int k = 0;
    const int volleysAfterFirst = playerVariables ? playerVariables->PlayerSettings.buffTime : 0;
    while (true) {
        // A paused run holds the drones where they hover: no volley fires and none counts until it
        // goes on, so a pause neither wastes the ultimate nor shoots into a frozen field.
        while (!IsGameRunning())
            co_await engine::NextFrame();
        // buffTime counts volleys here, not seconds: a value of 8 gives 9 volleys, as k runs from
        // 0 to 8, and 0 still gives one.
        if (k > volleysAfterFirst) break;
        DroneVolley();
        ++k;
        co_await engine::Wait(kVolleyGapSeconds);
    }
    SkillDoneEvent();
}

void SoldierController::DroneVolley() {
    EnemyManager* registry = BaseProjectileController::Registry();
    for (DroneSettings& drone : Drones) {
        // Drones that SkillActive did not show stay inactive and are passed over here.
        if (!drone.Drone || !drone.Drone->ActiveSelf()) continue;
        EnemyController* enemy = registry ? registry->GetClosestEnemy(*drone.Drone) : nullptr;
        if (!enemy) continue;
        targetEnemy = enemy;
        if (drone.AttackParticle) drone.AttackParticle->Play();
        LookUpSkin();
        engine::SceneObject& from = drone.AttackPosition ? *drone.AttackPosition : *drone.Drone;
        BaseProjectileController* bullet = TakeProjectile(from, ShotRule::UltiOnly);
        if (!bullet) continue;
        glm::vec3 to = enemy->Owner().Position() - Owner().Position();
        bullet->Movement(glm::vec3(to.x, 0.0f, to.z));
    }
}

void SoldierController::SkillDoneEvent() {
    // The timer is stopped first, so an ultimate ended early fires no further volley.
    StopRoutine("DroneAttackTimer");
    for (DroneSettings& drone : Drones)
        if (drone.Drone) drone.Drone->SetActive(false);
    PlayerController::SkillDoneEvent();
}

} // namespace rw
