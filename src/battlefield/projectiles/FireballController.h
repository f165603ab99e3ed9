// The fire mage's shot: hits once, sets the target burning and, with the merged mage's upgrade,
// spreads the burn to enemies standing next to it.
#pragma once
#include "battlefield/projectiles/BaseProjectileController.h"
#include "core/tuning/FireBallSettings.h"

namespace rw {

class FireballController : public BaseProjectileController {
    RW_COMPONENT(FireballController)
public:
    static constexpr float kSpreadDistance = 3.0f; // units from the target, exclusive

    FireBallSettings fireBallSettings;
    int burnDamage = 0;    // per second, for the spread targets
    float burnTime = 0.0f; // seconds
    int count = 0;         // enemies the burn spreads to

    void Initialize(rw::ObjectType type, bool targetIsPlayer, float damage, bool skillActive, bool critic) override;
    void Attack() override;

private:
    void SpreadBurn();
};

} // namespace rw
