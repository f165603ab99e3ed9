// Showing the chosen virtual camera.
#include "engine/render/CameraBrain.h"

#include "engine/render/VirtualCameraNoise.h"

namespace engine {

// Copies the pose of the highest-priority virtual camera to this object in a LateUpdate hook,
// which lives from OnEnable to OnDisable. With no virtual camera, the object stays where it was.
void CameraBrain::OnEnable() {
    hook_ = World::Current().AddStageHook(FrameStage::LateUpdate, [this](const FrameTime& t) { Refresh(t.deltaTime); });
}

void CameraBrain::OnDisable() {
    if (World* world = World::CurrentOrNull()) world->RemoveStageHook(hook_);
    hook_ = 0;
}

void CameraBrain::Refresh(float seconds) {
    VirtualCamera* camera = VirtualCamera::Highest();
    if (!camera) return;
    // True on the first refresh and whenever the choice changes.
    bool cut = shown_.Get() != camera;
    shown_ = camera;
    camera->UpdatePose(seconds, cut);
    SceneObject& from = camera->Owner();
    glm::vec3 position = from.Position();
    glm::quat rotation = from.Rotation();
    if (VirtualCameraNoise* noise = camera->Noise(); noise && noise->IsActiveAndEnabled()) {
        noise->Advance(seconds);
        // The offset is turned into the camera's own axes, and noise stays out of the virtual
        // camera's transform.
        position += rotation * noise->PositionOffset();
        rotation = rotation * EulerToQuat(noise->RotationOffset());
    }
    Owner().SetPosition(position);
    Owner().SetRotation(rotation);
}

} // namespace engine
