/*
 * Raises and clears the noise gains of a virtual camera from one named routine. ShakeCamera ends
 * the running shake before starting another, and the new one picks its camera only after the
 * delay. The noise it found is remembered, so Calm clears that one even if another camera is
 * active by then.
 */
#include "core/presentation/CameraManager.h"

#include "engine/base/Log.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/World.h"

namespace rw {

void CameraManager::ShakeCamera(float duration, float amplitude, float frequency, bool) {
    StopRoutine(kShakeRoutine);
    // Stopping the routine skips the Calm at its end, so the gains are cleared here.
    Calm();
    StartRoutine(kShakeRoutine, Shake(duration, amplitude, frequency));
}

engine::Routine CameraManager::Shake(float duration, float amplitude, float frequency) {
    co_await engine::Wait(kShakeDelaySeconds);
    engine::VirtualCamera* camera = mainCamera ? mainCamera->ActiveVirtualCamera() : nullptr;
    engine::VirtualCameraNoise* noise = camera ? camera->Noise() : nullptr;
    if (!noise) {
        engine::Log::Warning("The active virtual camera has no noise component; the camera does not shake.");
        co_return;
    }
    shaking_ = noise;
    float elapsed = 0.0f;
    // Calm empties shaking_, so switching the manager off also ends this loop.
    while (elapsed < duration && shaking_) {
        shaking_->amplitudeGain = amplitude;
        shaking_->frequencyGain = frequency;
        elapsed += engine::World::Current().Time().deltaTime;
        co_await engine::NextFrame();
    }
    Calm();
}

void CameraManager::Calm() {
    if (engine::VirtualCameraNoise* noise = shaking_.Get()) {
        noise->amplitudeGain = 0.0f;
        noise->frequencyGain = 0.0f;
    }
    shaking_ = nullptr;
}

void CameraManager::OnDisable() {
    Calm();
}

} // namespace rw
