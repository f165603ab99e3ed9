// An enemy's spit at the heroes: pierces a number of heroes and sticks into the last.
#pragma once
#include "battlefield/projectiles/BaseProjectileController.h"
#include "core/tuning/MucusSettings.h"
#include <vector>

namespace rw {

class MucusController : public BaseProjectileController {
    RW_COMPONENT(MucusController)
public:
    MucusSettings mucusSettings;
    std::vector<engine::Ref<HumanoidController>> humanoidControllers; // characters already hit
    int piercingCount = 0;
    void Initialize(rw::ObjectType type, bool targetIsPlayer, float damage, bool skillActive, bool critic) override;
    void Attack() override;
};

} // namespace rw
