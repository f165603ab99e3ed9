// The tornado skill: inside a chapter it sends a ring of tornados outward from the squad, one per
// grant, that throw up and hurt each enemy they pass once; at max level they come back again.
#pragma once
#include "battlefield/skills/BaseSkillController.h"
#include "core/tuning/TornadoSettings.h"
#include "engine/scene/SceneObject.h"

#include <memory>

namespace rw {

class TornadoSkillController : public BaseSkillController {
    RW_COMPONENT(TornadoSkillController)
public:
    // Seconds of the knock-up hop.
    static constexpr float kHopSeconds = 1.0f;

    TornadoSettings tornadoSettings;
    int tornadoCount = 0;

    TornadoSkillController() { Type = ObjectType::TornadoSkill; }

    void CheckSkillEvent(EventArgs& args) override;
    void MaxLevel() override;
    void PlayAttackStartSound();

private:
    using HitList = std::vector<engine::Ref<EnemyController>>;

    engine::Routine TornadoRoutine();
    engine::Routine AttackRoutine(glm::vec3 endPosition, engine::Ref<engine::SceneObject> tornado);
    void SendRing();
    void HitTest(engine::SceneObject& tornado, HitList& hits);
    static void Return(const engine::Ref<engine::SceneObject>& tornado);
};

} // namespace rw
