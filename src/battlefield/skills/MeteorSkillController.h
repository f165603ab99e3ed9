// The meteor skill: at every level interval inside a chapter it drops a meteor on a random point
// round the squad; at max level three smaller meteors follow round the first.
#pragma once
#include "battlefield/skills/BaseSkillController.h"
#include "core/tuning/MeteorSettings.h"

namespace rw {

class MeteorSkillController : public BaseSkillController {
    RW_COMPONENT(MeteorSkillController)
public:
    // Height above the skill's object at which a meteor starts its fall.
    static constexpr float kDropHeight = 100.0f;
    // The small meteors of a max-level volley: their distance from the first, the spacing in time.
    static constexpr float kVolleyRadius = 2.0f;
    static constexpr float kVolleySpacingSeconds = 0.25f;
    static constexpr int kVolleyCount = 3;
    static constexpr int kMaxCount = 7;

    MeteorSettings meteorSettings;

    MeteorSkillController() { Type = ObjectType::MeteorSkill; }

    void CheckSkillEvent(EventArgs& args) override;
    void MaxLevel() override;

private:
    engine::Routine MeteorRoutine();
    glm::vec3 LandingPoint() const;
    void Launch(glm::vec3 landing, float damageRadius);
};

} // namespace rw
