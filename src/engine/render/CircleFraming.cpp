// Fitting a ground ring into the view by stretching the follow offset.
#include "engine/render/CircleFraming.h"

#include "engine/render/Camera.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kTurn = 6.2831853f;

// The least k at which g0 + k * g1 >= 0; none (0) when it already holds or easing back cannot help.
float LeastStretch(float g0, float g1) {
    if (g0 >= 0.0f) return 0.0f;
    return g1 > 0.0f ? -g0 / g1 : 0.0f;
}

} // namespace

float CircleFraming::FitScale(glm::quat rotation, glm::vec3 offset, float radius, float fieldOfView, float aspect,
                              float margin) {
    const glm::vec3 right = rotation * glm::vec3(1, 0, 0);
    const glm::vec3 up = rotation * glm::vec3(0, 1, 0);
    const glm::vec3 forward = rotation * glm::vec3(0, 0, 1);
    const float tanUp = std::tan(glm::radians(fieldOfView) * 0.5f) * (1.0f - margin);
    const float tanSide = tanUp * aspect;
    // A ring point p, seen from the camera at k * offset, lies at p - k * offset: every coordinate of
    // it in view space is linear in k, so each edge of the view gives a least k of its own.
    float scale = 1.0f;
    for (int i = 0; i < kRingSamples; ++i) {
        float angle = kTurn * static_cast<float>(i) / static_cast<float>(kRingSamples);
        glm::vec3 p{std::sin(angle) * radius, 0.0f, std::cos(angle) * radius};
        float z0 = glm::dot(forward, p), z1 = -glm::dot(forward, offset);
        float x0 = glm::dot(right, p), x1 = -glm::dot(right, offset);
        float y0 = glm::dot(up, p), y1 = -glm::dot(up, offset);
        for (float sign : {1.0f, -1.0f}) {
            scale = std::max(scale, LeastStretch(tanSide * z0 - sign * x0, tanSide * z1 - sign * x1));
            scale = std::max(scale, LeastStretch(tanUp * z0 - sign * y0, tanUp * z1 - sign * y1));
        }
    }
    return scale;
}

float CircleFraming::WantedScale() const {
    const SceneObject* shape = ring.Get();
    const VirtualCamera* camera = Owner().GetComponent<VirtualCamera>();
    const Camera* lens = Camera::Main();
    if (!shape || !camera || !lens) return 1.0f;
    float radius = std::abs(shape->LossyScale().x);
    float fit = FitScale(Owner().Rotation(), camera->followOffset, radius, lens->fieldOfView, lens->Aspect(), margin);
    return std::clamp(fit, 1.0f, std::max(1.0f, maxScale));
}

void CircleFraming::LateUpdate() {
    auto* camera = Owner().GetComponent<VirtualCamera>();
    if (!camera) return;
    float wanted = WantedScale();
    // Real time: the ring changes between chapters, while the game may stand still for a screen.
    float seconds = World::Current().Time().unscaledDeltaTime;
    float share = !settled_ || easeSeconds <= 0.0f ? 1.0f : 1.0f - std::exp(-seconds / easeSeconds);
    settled_ = true;
    camera->followScale += (wanted - camera->followScale) * share;
}

} // namespace engine
