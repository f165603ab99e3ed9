// A hero of the squad. Only what the squad and the item pool call, until the class itself is built.
#pragma once
#include "characters/base/HumanoidController.h"
#include "characters/heroes/PlayerVariables.h"
#include "core/events/EventArgs.h"

#include <glm/vec3.hpp>

namespace rw {

class PlayerController : public HumanoidController {
    RW_COMPONENT(PlayerController)
public:
    engine::Ref<::rw::PlayerVariables> playerVariables;

    void Initialize(int level) override {
        (void)level;
        Variables = playerVariables;
    }
    // Walks toward a formation slot or target.
    virtual void Movement(glm::vec3 target) { (void)target; }
    // Recomputes the stats from the item pool and the door bonus.
    virtual void ReCalcMapVariables() {}
    // The full health from the hero's settings alone, before bonuses.
    float firstHealth = 0.0f;
    // PowerUp's handler: the damage and ultimate power rates grow by the payload's percent points.
    virtual void DamageEvent(EventArgs& args) { (void)args; }
};

} // namespace rw
