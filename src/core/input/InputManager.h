// The game's frame tick: last in every frame it raises Always and turns the pointer into input
// events, and it keeps the joystick's drag turned into the camera's frame, so that pushing up moves
// the squad along the camera's forward direction on the ground.
#pragma once
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

#include <glm/vec2.hpp>

namespace rw {

struct EventArgs;

class InputManager : public engine::Component {
    RW_COMPONENT(InputManager)
public:
    // Late calls run in this order; the input tick goes after every other one.
    static constexpr int kLateOrder = 1000000;
    static constexpr const char* kMainCameraName = "Main Camera";

    InputManager() : engine::Component(engine::Ticks::LateUpdate, kLateOrder) {}

    void OnJoystickDrag(EventArgs& args);
    glm::vec2 JoystickPosition() const { return joystickPosition; }

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void LateUpdate() override;

    // The camera the joystick is turned by: the engine's main camera during the tutorials, the run
    // manager's battle camera after them.
    static engine::SceneObject* ReferenceCamera();

private:
    void RaiseDrag(glm::vec2 drag);
    glm::vec2 joystickPosition{0.0f};
};

} // namespace rw
