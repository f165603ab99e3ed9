// The projectile skill's rhythm, homing flight and hit.
#include "battlefield/skills/ProjectileSkillController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "characters/enemies/EnemyController.h"
#include "core/pool/ObjectPool.h"

#include <algorithm>
#include <glm/geometric.hpp>

namespace rw {

// Turns each own grant into one more level and a restarted firing loop, which counts running time
// and launches a shot when the interval has passed and an enemy is there. Fire hands the pooled
// shot to its own AttackRoutine, which flies it in the target's frame, tests the arrival and gives
// it back through Return. Flights run beside the loop, so several shots can be in the air while it
// counts on. They share maxActive, which is read on arrival, so a shot launched earlier also
// bursts once it is set.
void ProjectileSkillController::CheckSkillEvent(EventArgs& args) {
    if (!IsOwnGrant(args, ObjectType::ProjectileSkill)) return;
    count += 1;
    timer = LevelEntry(projectileSkillSettings.AttackTimers, count);
    CheckMaxLevel(ObjectType::ProjectileSkill);
    RestartRoutine("ProjectileRoutine", ProjectileRoutine());
}

void ProjectileSkillController::MaxLevel() {
    maxActive = true;
}

void ProjectileSkillController::PlayAttackStartSound() {
    PlaySound(projectileSkillSettings.AttackSound);
}

engine::Routine ProjectileSkillController::ProjectileRoutine() {
    // Starting from the level's unshortened interval instead of zero spares the first shot a full
    // wait.
    timer = LevelEntry(projectileSkillSettings.AttackTimers, count);
    while (true) {
        if (IsRunning()) {
            EnemyManager* registry = Enemies();
            EnemyController* closest = registry ? registry->GetClosestEnemy(Owner()) : nullptr;
            timer += DeltaTime();
            float interval = Shortened(LevelEntry(projectileSkillSettings.AttackTimers, count), CappedSpeed());
            // Without an enemy the timer is left standing above the interval, so the shot leaves
            // in the first running frame that offers a target.
            if (timer > interval && closest) {
                timer = 0.0f;
                Fire(*closest);
            }
        }
        co_await engine::NextFrame();
    }
}

void ProjectileSkillController::Fire(EnemyController& enemy) {
    ObjectPool* pool = Pool();
    engine::SceneObject* shot = pool ? pool->SpawnFromPool(ObjectType::ProjectileSkill,
                                                           {0, projectileSkillSettings.YValue, 0}, {0, 0, 0}, &Owner())
                                     : nullptr;
    // No shot to give: this one is skipped and the rhythm goes on.
    if (!shot) return;
    PlayAttackStartSound();
    // Flying in the target's own frame, the shot follows it wherever it walks.
    shot->SetParent(&enemy.Owner(), true);
    // The damage is fixed at launch; a rate that changes during the flight counts for later shots.
    float damage = SkillDamage(projectileSkillSettings.Damage, extraDamageRate);
    StartRoutine("AttackRoutine", AttackRoutine(enemy, *shot, damage, projectileSkillSettings.AttackType));
}

// The reach is the length of the scale vector, so it grows with the enemy: scale (1, 1, 1) gives
// about 1.73 units, scale (2, 2, 2) about 3.46.
float ProjectileSkillController::Reach(const EnemyController& enemy) {
    return glm::length(enemy.Owner().LocalScale());
}

engine::Routine ProjectileSkillController::AttackRoutine(engine::Ref<EnemyController> enemy,
                                                         engine::Ref<engine::SceneObject> projectile, float damage,
                                                         AttackType attackType) {
    if (!projectile) co_return;
    projectile->SetActive(true);
    // MoveTime acts as seconds per unit here: 10 units at 0.1 make a flight of 1 second. A missing
    // enemy gives 0.
    float flight =
        enemy ? glm::distance(projectile->Position(), enemy->Owner().Position()) * projectileSkillSettings.MoveTime
              : 0.0f;
    glm::vec3 start = projectile->LocalPosition();
    float elapsed = 0.0f;
    auto distance = [&] { return glm::distance(projectile->Position(), enemy->Owner().Position()); };
    bool alive = enemy && enemy->IsAlive();
    // The alive test comes first because distance() and Reach() need an enemy that still exists.
    while (alive && elapsed < flight && distance() > Reach(*enemy)) {
        Owner().LookAt(enemy->Owner().Position());
        float fraction = std::clamp(flight > 0.0f ? elapsed / flight : 1.0f, 0.0f, 1.0f);
        // The target sits at the local origin, so shrinking the start offset closes in on it: a
        // quarter of the way through the flight, 0.75 of the offset is left.
        projectile->SetLocalPosition(start * (1.0f - fraction));
        elapsed += DeltaTime();
        co_await engine::NextFrame();
        // Enemy and shot can both vanish while the routine waits, so they are asked again before
        // the next use.
        alive = enemy && enemy->IsAlive() && projectile;
    }
    if (!projectile) co_return;
    // A target that died in flight, also in its last frame, is not hit again.
    if (!enemy || !enemy->IsAlive()) {
        if (maxActive) {
            // Off the dead enemy, so that the shot does not ride it back into the pool.
            projectile->SetParent(nullptr, true);
            co_await engine::Wait(kLingerSeconds);
        } else if (count == kMaxCount) {
            maxActive = true;
        }
        Return(projectile);
        co_return;
    }
    // The loop also ends when the flight time is up, so the arrival is tested once more before
    // anything is hurt.
    if (distance() < Reach(*enemy)) Hit(*enemy, damage, attackType);
    Return(projectile);
}

void ProjectileSkillController::Hit(EnemyController& enemy, float damage, AttackType attackType) {
    if (!maxActive) {
        Damage(&enemy, damage, attackType, 0.0f);
        return;
    }
    glm::vec3 spot = enemy.Owner().Position();
    if (projectileParticle) {
        projectileParticle->Owner().SetPosition(spot);
        projectileParticle->Play();
    }
    // At max level the target gets no separate Damage call, which would come on top of the area's.
    DamageArea(spot, kSplashRadius, damage, attackType, 0.0f);
}

void ProjectileSkillController::Return(const engine::Ref<engine::SceneObject>& projectile) {
    ObjectPool* pool = Pool();
    if (projectile && pool) pool->ReturnToPool(ObjectType::ProjectileSkill, *projectile);
}

} // namespace rw
