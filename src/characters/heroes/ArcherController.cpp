// The Archer's shots and ultimate.
#include "characters/heroes/ArcherController.h"

#include "battlefield/projectiles/ArrowController.h"
#include "engine/scene/World.h"

namespace rw {

// Goes straight to the humanoid version, past the hero classes between, so their handling of the
// turn does not apply here.
void ArcherController::LookAtTarget(engine::SceneObject* target) {
    HumanoidController::LookAtTarget(target);
}

void ArcherController::CreateProjectile() {
    // A shot still prepared goes back before another is made, in both branches below.
    ReturnPrepared();
    if (!BaseProjectileController::InTutorial()) {
        projectileController = TakeProjectile(ProjectileParent(), ShotRule::UltiRolls);
        return;
    }
    if (!spawnProjectile) return;
    engine::SceneObject& clone =
        engine::World::Current().Instantiate(spawnProjectile->Owner(), &ProjectileParent(), false);
    clone.SetLocalPosition(glm::vec3(0.0f));
    clone.SetLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
    // The clone is switched on explicitly, so the template itself may stay inactive in the scene.
    clone.SetActive(true);
    auto* shot = clone.GetComponent<BaseProjectileController>();
    if (!shot) return;
    shot->player = this;
    // The clone's damage is chosen here: ultiPower during the ultimate, the plain damage
    // otherwise.
    float d = isUltiActive ? static_cast<float>(ultiPower) : damage;
    shot->Initialize(projectileType, false, d, isUltiActive, false);
    projectileController = shot;
}

void ArcherController::SkillDoneEvent() {
    SetAnimation("Movement");
    PlayerController::SkillDoneEvent();
}

} // namespace rw
