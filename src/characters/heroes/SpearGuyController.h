// The spear guy, small and "Big" on two templates: a melee fighter whose ultimate thrusts its
// spear along a line of attack points, hitting every enemy on the line once and knocking it
// back. The merged form's upgrade lengthens the spear and the line.
#pragma once
#include "characters/heroes/PlayerController.h"

#include <set>

namespace rw {

class SpearGuyController : public PlayerController {
    RW_COMPONENT(SpearGuyController)
public:
    SpearGuyController() = default;

    static constexpr int kBasePoints = 3;        // attack points swept at upgrade level 0
    static constexpr float kSpearGrowth = 0.5f;  // spear depth added per upgrade level
    static constexpr float kEffectBase = 0.9f;   // the merged form's thrust effect size at level 0
    static constexpr float kEffectGrowth = 0.4f; // added per upgrade level

    std::set<const EnemyController*> uniqueTargets; // hit by the running ultimate

    void Initialize(int level) override;
    void ApplyAttackEvent() override;
    void SkillEffect() override;

    // Attack points the ultimate sweeps for the upgrade level, never more than the template has.
    int SweptPoints() const;

private:
    engine::Routine TimerRoutine();
    int SpearLevel() const;
};

} // namespace rw
