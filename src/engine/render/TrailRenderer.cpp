// Trail point recording.
#include "engine/render/TrailRenderer.h"

#include "engine/render/RenderRegistry.h"
#include "engine/scene/SceneObject.h"

namespace engine {

glm::vec3 TrailRenderer::GetPosition(int index) const {
    return index >= 0 && index < PositionCount() ? points_[index].position : glm::vec3(0.0f);
}

void TrailRenderer::Record(double now) {
    // Runs before the emitting check, so a trail that has stopped emitting still fades out. The
    // oldest point is in front, so the loop can stop at the first live one.
    while (!points_.empty() && now - points_.front().bornAt > time)
        points_.pop_front();
    if (!emitting) return;
    glm::vec3 head = Owner().Position();
    // Measured from the last recorded point, so slow movement adds up: at 0.04 a frame and a
    // minimum of 0.1, the third frame records.
    if (points_.empty() || glm::distance(points_.back().position, head) >= minVertexDistance)
        points_.push_back({head, now});
}

void TrailRenderer::OnEnable() {
    if (auto* registry = RenderRegistry::Current()) registry->trails.Add(this);
}

void TrailRenderer::OnDisable() {
    if (auto* registry = RenderRegistry::Current()) registry->trails.Remove(this);
}

} // namespace engine
