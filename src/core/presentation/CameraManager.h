// Shakes the battle camera for a while through the noise of the virtual camera shown on the main
// camera. The shake runs as this manager's own routine, so whoever asked for it (a boss's slam)
// may die meanwhile: the gains still go back to 0 at the end, or when this manager is switched off.
#pragma once
#include "engine/render/CameraBrain.h"
#include "engine/render/VirtualCameraNoise.h"
#include "engine/routines/Routine.h"
#include "engine/scene/Component.h"

namespace rw {

class CameraManager : public engine::Component {
    RW_COMPONENT(CameraManager)
public:
    static constexpr float kShakeDelaySeconds = 0.2f;
    static constexpr const char* kShakeRoutine = "ShakeCamera";

    engine::Ref<engine::CameraBrain> mainCamera;

    // Starts a shake of `duration` seconds at the given gains (a running one is replaced). `shake`
    // is not consulted.
    void ShakeCamera(float duration, float amplitude, float frequency, bool shake = true);

    void Awake() override { mainCamera = Owner().GetComponent<engine::CameraBrain>(); }
    void OnDisable() override;

private:
    engine::Routine Shake(float duration, float amplitude, float frequency);
    void Calm();

    engine::Ref<engine::VirtualCameraNoise> shaking_;
};

} // namespace rw
