// Sits on the main camera's object and, late in each frame (after figures and agents have
// moved), puts that object at the pose of the live virtual camera of highest priority, plus
// that camera's noise. Renderers read the object's transform; the brain knows no renderer.
#pragma once
#include "engine/render/VirtualCamera.h"

namespace engine {

class CameraBrain final : public Component {
    RW_COMPONENT(CameraBrain)
public:
    // The virtual camera shown now (chosen afresh each frame), or null.
    VirtualCamera* ActiveVirtualCamera() const { return VirtualCamera::Highest(); }

    // One late step: follows, aims and adds noise. Called by the engine each frame.
    void Refresh(float seconds);

    void OnEnable() override;
    void OnDisable() override;

private:
    int hook_ = 0;
    Ref<VirtualCamera> shown_;
};

} // namespace engine
