// The Soldier: a burst of three bullets per throw; its ultimate sends drones that fire volleys at
// the enemies closest to them while the Soldier keeps fighting.
#pragma once
#include "characters/heroes/DroneSettings.h"
#include "characters/heroes/RangedPlayerController.h"

#include <vector>

namespace rw {

class SoldierController : public RangedPlayerController {
    RW_COMPONENT(SoldierController)
public:
    static constexpr int kBurstBullets = 3;
    static constexpr float kBurstGapSeconds = 0.1f;
    static constexpr float kVolleyGapSeconds = 0.25f;
    static constexpr int kMaxDrones = 4;

    std::vector<DroneSettings> Drones;

    void LookAtTarget(engine::SceneObject* target) override;
    void CreateProjectile() override;
    void SkillActive() override;
    void SkillDoneEvent() override;
    void ThrowProjectileEvent() override;

private:
    engine::Routine ThreeBulletsRoutine();
    engine::Routine DroneAttackTimer();
    void DroneVolley();
};

} // namespace rw
