// Eases a virtual camera back along its follow offset, keeping its angle, so that a ring on the
// ground round what it follows stays inside the view as the ring widens, and forward again as it
// narrows. The ring is a model built for radius 1 and scaled to its radius; the view is the main
// camera's lens at the screen's shape, less a margin at its edges for the interface drawn over it.
#pragma once
#include "engine/render/VirtualCamera.h"

#include <glm/gtc/quaternion.hpp>

namespace engine {

class CircleFraming final : public Component {
    RW_COMPONENT(CircleFraming)
public:
    static constexpr int kRingSamples = 64; // points of the ring tested against the view

    Ref<SceneObject> ring;    // its world scale on x is the ring's radius
    float margin = 0.06f;     // share of the view's half-width and half-height kept clear
    float maxScale = 4.0f;    // the farthest the camera eases back, in multiples of its offset
    float easeSeconds = 0.6f; // time constant of the ease, seconds

    CircleFraming() : Component(Ticks::LateUpdate) {}

    // The smallest stretch of `offset` (at least 1) at which a ground ring of `radius` round the
    // followed point fits a view turned by `rotation`, of vertical field `fieldOfView` degrees and
    // width over height `aspect`, less `margin` at each edge. Unbounded: the caller caps it.
    static float FitScale(glm::quat rotation, glm::vec3 offset, float radius, float fieldOfView, float aspect,
                          float margin);

    // The stretch the camera wants now, within [1, maxScale].
    float WantedScale() const;

    // Before the camera brain places the main camera: moves the stretch toward the wanted one.
    void LateUpdate() override;

private:
    bool settled_ = false; // the first frame takes the wanted stretch at once
};

} // namespace engine
