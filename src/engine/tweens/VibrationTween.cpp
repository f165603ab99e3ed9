// Shake paths.
#include "engine/tweens/VibrationTween.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
constexpr int kMinWaypoints = 2;

glm::vec3 RandomDirection(Random& random) {
    for (;;) {
        glm::vec3 v(random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f), random.Range(-1.0f, 1.0f));
        float length = glm::length(v);
        if (length > 1e-3f && length <= 1.0f) return v / length;
    }
}

// Turns `from` toward `to` by at most `maxDegrees`.
glm::vec3 TurnToward(glm::vec3 from, glm::vec3 to, float maxDegrees) {
    float angle = std::acos(std::clamp(glm::dot(from, to), -1.0f, 1.0f));
    float limit = maxDegrees * std::numbers::pi_v<float> / 180.0f;
    if (angle <= limit || angle < 1e-4f) return to;
    glm::vec3 mixed = glm::normalize(from + (to - from) * (limit / angle));
    return glm::length(mixed) > 0.0f ? mixed : to;
}
} // namespace

VibrationTween::VibrationTween(Capture capture, ApplyOffset apply, const ShakeSettings& shake, Random& random)
    : capture_(std::move(capture)), apply_(std::move(apply)), shake_(shake), random_(&random) {}

int VibrationTween::WaypointCount() const {
    return std::max(kMinWaypoints, static_cast<int>(static_cast<float>(shake_.vibrato) * duration));
}

void VibrationTween::PlanShake() {
    const int count = WaypointCount();
    glm::vec3 direction = RandomDirection(*random_);
    for (int i = 0; i < count; ++i) {
        float decay = shake_.fadeOut ? static_cast<float>(count - i) / static_cast<float>(count) : 1.0f;
        path_.push_back(direction * shake_.strength * decay);
        // The next swing heads back across the start, wandering by up to `randomness`.
        direction = TurnToward(-direction, RandomDirection(*random_), shake_.randomness);
    }
}

void VibrationTween::Begin() {
    capture_();
    path_.assign(1, glm::vec3(0.0f));
    PlanShake();
    path_.push_back(glm::vec3(0.0f));
}

void VibrationTween::Apply(float eased, int /*loop*/) {
    float along = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(path_.size() - 1);
    size_t index = std::min(static_cast<size_t>(along), path_.size() - 2);
    float within = along - static_cast<float>(index);
    apply_(path_[index] + (path_[index + 1] - path_[index]) * within);
}

} // namespace engine
