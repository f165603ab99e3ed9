// The soldier's and drones' bullet.
#include "battlefield/projectiles/BulletController.h"

#include "battlefield/projectiles/ProjectileSkins.h"
#include "characters/base/HumanoidController.h"

namespace rw {

// Dresses the bullet, then ends it at its first hit through the base class's poll. Without skins
// the current model stays; otherwise SetSkin only switches a model on, and Initialize hides the
// rest.
void BulletController::SetSkin(int a) {
    if (projectileSkins.empty()) return;
    bullet = PickSkinModel(projectileSkins, a);
    if (bullet) bullet->SetActive(true);
}

void BulletController::Initialize(ObjectType type, bool isAtPlayer, float value, bool skillActive, bool isCritic) {
    projectileSettings = &bulletSettings;
    BaseProjectileController::Initialize(type, isAtPlayer, value, skillActive, isCritic);
    humanoidControllers.clear();
    // All skins go off before the chosen one comes on, since bullet is normally one of them.
    for (const auto& model : projectileSkins)
        if (model) model->SetActive(false);
    if (bullet) bullet->SetActive(true);
}

void BulletController::Attack() {
    if (!target || !FirstHitOnTarget(humanoidControllers)) return;
    LifeSteal();
    Hit(*target);
    // Has to come last: Reset clears player and target, which the heal and the hit need.
    Reset();
}

} // namespace rw
