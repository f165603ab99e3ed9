// Zeus's lightning and nova.
#include "characters/heroes/ZeusController.h"

#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/projectiles/ElectricController.h"
#include "characters/base/CharacterEffect.h"
#include "characters/enemies/EnemyController.h"

namespace rw {

// Fires the ultimate as soon as it is allowed to start: the nova plays its sound and particles,
// strikes the living enemies within its radius in one pass and then enters the cooldown, while
// ordinary shots go through CreateProjectile.
void ZeusController::SkillCanStart() {
    SkillActive();
}

void ZeusController::SkillActive() {
    PlayUltiSound();
    // One radius sizes both the nova object and the hit area; without playerVariables it is 0.
    const float radius = playerVariables ? playerVariables->PlayerSettings.buffCircleValue : 0.0f;
    if (NovaParent) NovaParent->SetLocalScale(glm::vec3(radius));
    if (playerVariables && playerVariables->UltiParticle) playerVariables->UltiParticle->Play();
    if (EnemyManager* registry = BaseProjectileController::Registry())
        for (EnemyController* enemy : registry->GetEnemiesInArea(Owner().Position(), radius))
            if (enemy->IsAlive()) enemy->ReceiveDamage(static_cast<float>(ultiPower), attackType, 0.0f, 0, false);
    SkillCoolDown();
}

void ZeusController::CreateProjectile() {
    ReturnPrepared();
    projectileController = TakeProjectile(ProjectileParent(), ShotRule::UltiRolls);
}

} // namespace rw
