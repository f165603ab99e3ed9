// The Zeus hero's lightning: stays in the hand and strikes a chain of enemies one after another,
// each within reach of the point struck before, drawing a jagged line from strike to strike.
#pragma once
#include "battlefield/projectiles/BaseProjectileController.h"
#include "core/tuning/ElectricSettings.h"

#include <vector>

namespace engine {
class LineRenderer;
}

namespace rw {

class ElectricController : public BaseProjectileController {
    RW_COMPONENT(ElectricController)
public:
    static constexpr float kFirstReach = 8.0f;     // units from the hand to the first target
    static constexpr float kAreaRadius = 1.0f;     // units around a strike with the area item
    static constexpr float kStrikeInterval = 0.1f; // seconds between strikes

    ElectricSettings electricSettings;
    std::vector<engine::Ref<engine::LineRenderer>> projectileSkins;
    engine::Ref<engine::LineRenderer> renderer;
    int count = 0;
    float breakingRange = 0.0f;
    float breakingRadius = 0.0f;
    glm::vec3 targetPos{0.0f};
    std::vector<engine::Ref<HumanoidController>> controllers; // struck by this chain
    std::vector<engine::Ref<HumanoidController>> allTargets;  // candidates, fixed at set-up
    bool isArea = false;

    void Initialize(rw::ObjectType type, bool targetIsPlayer, float damage, bool skillActive, bool critic) override;
    void Movement(glm::vec3 direction) override;
    void CheckTarget() override;
    void Attack() override;
    void Reset() override;
    using BaseProjectileController::Reset;

    void SetSkin(int a) override;
    void CollectAllTargets();
    HumanoidController* GetClosestFromList(const std::vector<HumanoidController*>& list) const;
    HumanoidController* GetClosestDifferentFromList(const std::vector<HumanoidController*>& list,
                                                    const std::vector<HumanoidController*>& exclude) const;
    // The bends of a line from `start` toward `end`: one every `range`, offset sideways up to `radius`.
    static std::vector<glm::vec3> GeneratePath(glm::vec3 start, glm::vec3 end, float range, float radius);

private:
    engine::Routine AttackDelayRoutine();
    engine::Routine ElectricDelay();
    void AddLinePoint(glm::vec3 point);
    void StrikeOne(HumanoidController& character);
    std::vector<HumanoidController*> Candidates() const;
};

} // namespace rw
