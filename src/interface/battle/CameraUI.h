// Turns a world-space label (a damage number, a health bar) toward the main camera late in each frame.
#pragma once
#include "engine/render/CameraBrain.h"
#include "engine/scene/Component.h"

namespace rw {

class CameraUI : public engine::Component {
    RW_COMPONENT(CameraUI)
public:
    enum class Mode { LookAt, LookAtInverted, CameraForward, CameraForwardInverted };
    Mode mode = Mode::LookAt;

    CameraUI() : engine::Component(engine::Ticks::LateUpdate) {}
    void LateUpdate() override;

private:
    // Looked up once and kept: a horde of numbers must not search the scene every frame.
    engine::Ref<engine::CameraBrain> brain_;
};

} // namespace rw
