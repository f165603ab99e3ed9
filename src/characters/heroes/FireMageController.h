// The fire mage, small and "Big" on two templates: it throws fireballs that set enemies alight,
// and its ultimate leaves a burning trail behind it for a while, which hurts every enemy standing
// near any point of the trail, once per tick.
#pragma once
#include "characters/heroes/RangedPlayerController.h"

#include <vector>

namespace engine {
class TrailRenderer;
}

namespace rw {

class FireMageController : public RangedPlayerController {
    RW_COMPONENT(FireMageController)
public:
    static constexpr float kTickSeconds = 0.6f; // of unpaused play between two burns of the trail

    engine::Ref<engine::TrailRenderer> trailRenderer;  // the burning trail; its points are where it burns
    std::vector<engine::Ref<EnemyController>> enemies; // those collected for one tick

    void Initialize(int level) override;
    void SkillCanStart() override;
    void SkillActive() override;
    void SkillDoneEvent() override;
    void CreateProjectile() override;

    // Fills `enemies` with the enemies within `radius` of any trail point, each once, in trail order.
    void CollectTrailEnemies(float radius);

private:
    engine::Routine TimerRoutine();
    void BurnTick();
    void ShowTrail(bool shown);
};

} // namespace rw
