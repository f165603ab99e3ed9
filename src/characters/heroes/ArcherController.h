// The Archer: arrows that pierce, critical and berserk also during its ultimate, and it keeps
// facing its target while the ultimate plays.
#pragma once
#include "characters/heroes/RangedPlayerController.h"

namespace rw {

class ArcherController : public RangedPlayerController {
    RW_COMPONENT(ArcherController)
public:
    engine::Ref<BaseProjectileController> spawnProjectile; // cloned during the tutorials

    void LookAtTarget(engine::SceneObject* target) override;
    void CreateProjectile() override;
    void SkillDoneEvent() override;
};

} // namespace rw
