// The soldier's and drones' bullet: one hit and gone.
#pragma once
#include "battlefield/projectiles/BaseProjectileController.h"
#include "core/tuning/ArrowSettings.h"
#include <vector>

namespace rw {

class BulletController : public BaseProjectileController {
    RW_COMPONENT(BulletController)
public:
    ArrowSettings bulletSettings;
    std::vector<engine::Ref<HumanoidController>> humanoidControllers; // characters already hit
    std::vector<engine::Ref<engine::SceneObject>> projectileSkins;
    engine::Ref<engine::SceneObject> bullet;
    void Initialize(rw::ObjectType type, bool targetIsPlayer, float damage, bool skillActive, bool critic) override;
    void Attack() override;
    void SetSkin(int a) override;
};

} // namespace rw
