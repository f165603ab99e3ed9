// Zeus: chain lightning from the hand; its ultimate is an instant nova round it.
#pragma once
#include "characters/heroes/RangedPlayerController.h"

namespace rw {

class ZeusController : public RangedPlayerController {
    RW_COMPONENT(ZeusController)
public:
    engine::Ref<engine::SceneObject> NovaParent;

    void SkillCanStart() override;
    void SkillActive() override;
    void CreateProjectile() override;
};

} // namespace rw
