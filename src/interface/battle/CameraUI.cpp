#include "interface/battle/CameraUI.h"

#include "engine/scene/World.h"

namespace rw {

namespace {
// Turns `object` so that its forward axis is `direction`.
void Face(engine::SceneObject& object, glm::vec3 direction) {
    object.LookAt(object.Position() + direction);
}
} // namespace

void CameraUI::LateUpdate() {
    // The camera brain sits on the main camera's object.
    if (!brain_) brain_ = engine::World::Current().FindObjectOfType<engine::CameraBrain>();
    engine::CameraBrain* brain = brain_.Get();
    if (!brain) return;
    engine::SceneObject& camera = brain->Owner();
    engine::SceneObject& self = Owner();
    glm::vec3 forward = camera.Forward();
    switch (mode) {
    case Mode::LookAt:
        self.LookAt(camera.Position());
        break;
    case Mode::LookAtInverted:
        self.LookAt(2.0f * self.Position() - forward);
        break;
    case Mode::CameraForward:
        Face(self, forward);
        break;
    case Mode::CameraForwardInverted:
        Face(self, -forward);
        break;
    }
}

} // namespace rw
