// The flame skill: a flame in front of the squad that burns for a while, pauses for the level's
// cool-down and burns again, dealing a tick every fifth of a second. It turns with the joystick;
// at max level it moves onto a carrier that turns by itself.
#pragma once
#include "battlefield/skills/BaseSkillController.h"
#include "core/tuning/FireSkillSettings.h"
#include "engine/scene/SceneObject.h"

namespace rw {

class FireSkillController : public BaseSkillController {
    RW_COMPONENT(FireSkillController)
public:
    // Seconds between two damage ticks of a burning flame.
    static constexpr float kTickSeconds = 0.2f;
    // Squared joystick length under which the flame keeps its aim.
    static constexpr float kStillStickSquared = 1e-10f;

    FireSkillSettings fireSettings;
    bool skillActive = false;
    engine::Ref<engine::SceneObject> fire;
    engine::Ref<engine::SceneObject> attackPosition;
    glm::vec3 target{0.0f};
    engine::Ref<engine::SceneObject> rotationParent;

    FireSkillController() { Type = ObjectType::FireSkill; }

    void OnEnable() override;
    void OnDisable() override;
    void CheckSkillEvent(EventArgs& args) override;
    void MaxLevel() override;
    // The OnInputHold handler: the joystick vector as a Vector2Args.
    void Movement(EventArgs& args);
    void PlayAttackStartSound();

private:
    engine::Routine FireRoutine();
    void SwitchFire(bool on);
    void EndBurning();
    void StartBurning();
};

} // namespace rw
