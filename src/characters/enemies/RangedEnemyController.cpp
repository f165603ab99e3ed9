// The ranged enemy's two clip events and the return of a projectile it still holds.
#include "characters/enemies/RangedEnemyController.h"

#include "battlefield/projectiles/BaseProjectileController.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"

namespace rw {

bool RangedEnemyController::OnClipEvent(std::string_view name) {
    // The two throw events are looked up by name first. A name outside this table goes on to the
    // base, so the clip events the base handles still work for ranged kinds.
    if (engine::CallClipEvent(name, *this,
                              {{"CreateProjectile", &RangedEnemyController::CreateProjectile},
                               {"ThrowProjectileEvent", &RangedEnemyController::ThrowProjectileEvent}}))
        return true;
    return EnemyController::OnClipEvent(name);
}

void RangedEnemyController::ReturnHeldProjectile() {
    if (!projectileController) return;
    // The scene object is taken before the reference is cleared, because the pool needs it
    // afterwards. Clearing first also makes a second call return at once.
    engine::SceneObject& held = projectileController->Owner();
    projectileController = nullptr;
    GameManager* game = Game();
    if (game && game->ObjectPool) game->ObjectPool->ReturnToPool(projectileType, held);
}

void RangedEnemyController::CreateProjectile() {
    // At most one shot is held: if the clip fires this event again before a throw, the earlier
    // shot goes back first instead of being left in the hand.
    ReturnHeldProjectile();
    GameManager* game = Game();
    ObjectPool* pool = game ? game->ObjectPool.Get() : nullptr;
    engine::SceneObject* parent = projectileParent ? projectileParent.Get() : &Owner();
    engine::SceneObject* shot =
        pool ? pool->SpawnFromPool(projectileType, glm::vec3(0.0f), glm::vec3(0.0f), parent) : nullptr;
    if (auto* projectile = shot ? shot->GetComponent<BaseProjectileController>() : nullptr) {
        projectile->Initialize(projectileType, true, damage, false, false);
        projectileController = projectile;
    }
    // Cleared even when the pool gave no shot, so a failed spawn does not leave the attack flag
    // set.
    isAttacking = false;
}

void RangedEnemyController::ThrowProjectileEvent() {
    if (!projectileController) CreateProjectile();
    if (!projectileController) return; // the pool had none: the throw is skipped
    BaseProjectileController* projectile = projectileController.Get();
    // The hand is emptied before the shot flies. Otherwise the next CreateProjectile or a death
    // would pull a flying projectile back into the pool.
    projectileController = nullptr;
    projectile->Movement(Owner().Forward());
}

void RangedEnemyController::Die() {
    if (LifeEnded()) return;
    ReturnHeldProjectile();
    EnemyController::Die();
}

} // namespace rw
