// An enemy on the battlefield, as far as the battlefield calls it.
#pragma once
#include "characters/base/HumanoidController.h"

namespace rw {

class EnemyController : public HumanoidController {
    RW_COMPONENT(EnemyController)
public:
    // False from the set-up until the spawn-in has ended.
    bool isSpawned = false;

    // Per frame while the run goes: inside the squad circle or not.
    virtual void SetTarget() {}
    virtual int GetCollisionDamage() const { return 0; }
};

} // namespace rw
