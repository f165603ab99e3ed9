// The crossbow hero's bolt: pierces a number of characters, ultimate bolts too, and sticks into the last.
#pragma once
#include "battlefield/projectiles/BaseProjectileController.h"
#include "core/tuning/ArrowSettings.h"
#include <vector>

namespace rw {

class CrossbowArrowController : public BaseProjectileController {
    RW_COMPONENT(CrossbowArrowController)
public:
    ArrowSettings arrowSettings;
    int piercingCount = 0;
    std::vector<engine::Ref<HumanoidController>> humanoidControllers; // characters already hit
    engine::Ref<engine::SceneObject> ultiArrow;
    std::vector<engine::Ref<engine::SceneObject>> ultiProjectileSkins; // the normal bolt per skin
    std::vector<engine::Ref<engine::SceneObject>> projectileSkins;     // the ultimate bolt per skin
    engine::Ref<engine::SceneObject> arrow;
    void Initialize(rw::ObjectType type, bool targetIsPlayer, float damage, bool skillActive, bool critic) override;
    void Attack() override;
    void SetSkin(int a) override;
};

} // namespace rw
