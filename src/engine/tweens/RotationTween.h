// A tween of a rotation. The short way turns along the shortest arc to the end orientation;
// the long way counts Euler degrees, so that a turn to 720 spins twice.
#pragma once
#include "engine/tweens/TweenCore.h"

#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

enum class RotateMode { Shortest, Beyond360 };

class RotationTween final : public TweenCore {
public:
    using Getter = std::function<glm::quat()>;
    using Setter = std::function<void(const glm::quat&)>;
    // Decides the end orientation when the tween starts (for turns toward a moving point).
    using EndAtStart = std::function<glm::quat(const glm::quat& start)>;

    RotationTween(Getter get, Setter set, glm::vec3 endDegrees, RotateMode mode);
    RotationTween(Getter get, Setter set, EndAtStart end);

private:
    void Begin() override;
    void Apply(float eased, int loop) override;

    Getter get_;
    Setter set_;
    RotateMode mode_ = RotateMode::Shortest;
    glm::vec3 endDegrees_{0.0f};
    glm::vec3 startDegrees_{0.0f};
    EndAtStart endAtStart_;
    glm::quat start_{1, 0, 0, 0};
    glm::quat end_{1, 0, 0, 0};
};

} // namespace engine
