// The necromancer, small and "Big" on two templates: it sends homing bolts at its target, and its
// ultimate raises skeletons around it that join the squad and fight until they fall.
#pragma once
#include "characters/heroes/RangedPlayerController.h"

namespace rw {

class NecromancerController : public RangedPlayerController {
    RW_COMPONENT(NecromancerController)
public:
    static constexpr float kNearestRise = 1.0f; // units from the necromancer
    static constexpr float kFarthestRise = 3.0f;

    void LookAtTarget(engine::SceneObject* target) override;
    void SkillEffect() override;
    void SkillDoneEvent() override;
    void CreateProjectile() override;

    // How many skeletons one ultimate raises: the whole number at or above the sum.
    static int SkeletonCount(float buffCircleValue, int upgradeCount);

private:
    void RaiseSkeleton(const glm::vec3& around);
    static glm::vec3 ScatterDirection();
};

} // namespace rw
