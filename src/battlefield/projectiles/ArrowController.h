// The archer's arrow: pierces a number of enemies (an ultimate arrow every one it passes) and sticks into the last.
#pragma once
#include "battlefield/projectiles/BaseProjectileController.h"
#include "core/tuning/ArrowSettings.h"
#include <vector>

namespace rw {

class ArrowController : public BaseProjectileController {
    RW_COMPONENT(ArrowController)
public:
    ArrowSettings arrowSettings;
    int piercingCount = 0;
    std::vector<engine::Ref<HumanoidController>> humanoidControllers; // characters already hit
    engine::Ref<engine::SceneObject> ultiArrow;
    engine::Ref<engine::SceneObject> arrow;
    std::vector<engine::Ref<engine::SceneObject>> projectileSkins; // ultimate arrow per skin
    std::vector<engine::Ref<engine::SceneObject>> arrowSkins;
    void Initialize(rw::ObjectType type, bool targetIsPlayer, float damage, bool skillActive, bool critic) override;
    void Attack() override;
    void SetSkin(int a) override;
};

} // namespace rw
