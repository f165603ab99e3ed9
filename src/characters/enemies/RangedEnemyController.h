// An enemy that fights from afar: its attack clip makes a projectile in its hand and throws it
// along its facing; the projectile then flies and hurts heroes by itself.
#pragma once
#include "characters/enemies/EnemyController.h"

namespace rw {

class BaseProjectileController;

class RangedEnemyController : public EnemyController {
    RW_COMPONENT(RangedEnemyController)
public:
    RangedEnemyController() = default;

    rw::ObjectType projectileType = rw::ObjectType::MucusProjectile;
    engine::Ref<engine::SceneObject> projectileParent;          // where the held projectile sits
    engine::Ref<BaseProjectileController> projectileController; // in hand, or null

    void Die() override;
    bool OnClipEvent(std::string_view name) override;

    virtual void CreateProjectile();
    virtual void ThrowProjectileEvent();

protected:
    // A projectile still in hand goes back to the pool: before another is made and at death.
    void ReturnHeldProjectile();
};

} // namespace rw
