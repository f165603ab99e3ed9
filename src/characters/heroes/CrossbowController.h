// The crossbow hero: each throw is a fan of bolts from -30 to +30 degrees; its ultimate swaps the
// attack clip for the skill clip and gives every bolt the ultimate's power for a while.
#pragma once
#include "characters/heroes/RangedPlayerController.h"

namespace rw {

class CharacterEffect;

class CrossbowController : public RangedPlayerController {
    RW_COMPONENT(CrossbowController)
public:
    static constexpr int kBaseBolts = 3;
    static constexpr float kFanDegrees = 60.0f;
    static constexpr float kCrossFadeSeconds = 0.1f;
    static constexpr int kMuzzleFlashSkin = 1;

    engine::Ref<CharacterEffect> muzzleFx;

    void SetAnimation(const std::string& name) override;
    void SkillActive() override;
    void SkillEffect() override;
    void SkillDoneEvent() override;
    void ThrowProjectileEvent() override;
    void CreateProjectile() override;
    // Prepares one bolt when none is ready and sends it along `target`; false when none came.
    bool ThreeArrows(glm::vec3 target);

    // The flight directions of a fan of `count` bolts around `forward`.
    static std::vector<glm::vec3> FanDirections(glm::vec3 forward, int count);

private:
    engine::Routine TimerRoutine();
};

} // namespace rw
