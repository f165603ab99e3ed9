// The shadow mushroom a merged mushroom calls up for its ultimate: a dark copy that spins beside
// it for a third of its own ultimate power and leaves only when the ultimate ends.
#pragma once
#include "characters/heroes/PlayerController.h"

namespace rw {

class ShadowMushroomController : public PlayerController {
    RW_COMPONENT(ShadowMushroomController)
public:
    ShadowMushroomController() = default;

    static constexpr float kShadowShare = 3.0f; // the spin deals ultiPower / 3

    void Initialize(int level) override;
    void ApplyAttackEvent() override;
    void Die() override {}
    void SkillCoolDown() override {}

    void StartShadowUlti();
    void StopShadowUlti();

private:
    engine::Routine ListClearRoutine();
};

} // namespace rw
