// A homing bolt of the healer and the necromancer: rides to its enemy, hits it on arrival, and
// is withdrawn without damage when that enemy dies on the way.
#pragma once
#include "battlefield/projectiles/BaseProjectileController.h"
#include "core/tuning/ArrowSettings.h"

namespace rw {

class HealerBulletController : public BaseProjectileController {
    RW_COMPONENT(HealerBulletController)
public:
    engine::Ref<EnemyController> enemy;
    ArrowSettings bulletSettings; // MoveTime is seconds per unit of distance here

    void Initialize(rw::ObjectType type, bool targetIsPlayer, float damage, bool skillActive, bool critic) override;
    void Movement(glm::vec3 direction) override;
    void Attack() override;
    // Aims at the enemy and sets off; with no living enemy the bolt goes back at once.
    void SetEnemy(EnemyController* enemyController);

private:
    void WatchEnemy();
};

} // namespace rw
