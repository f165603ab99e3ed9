// Rotation tweens.
#include "engine/tweens/RotationTween.h"

#include "engine/scene/SceneObject.h"

namespace engine {

// Turns an orientation from the one found at the start to an end given in degrees or computed by a
// function. Begin settles the ends, and Apply either interpolates Euler degrees or follows the arc
// between two quaternions.
RotationTween::RotationTween(Getter get, Setter set, glm::vec3 endDegrees, RotateMode mode)
    : get_(std::move(get)), set_(std::move(set)), mode_(mode), endDegrees_(endDegrees) {}

RotationTween::RotationTween(Getter get, Setter set, EndAtStart end)
    : get_(std::move(get)), set_(std::move(set)), endAtStart_(std::move(end)) {}

void RotationTween::Begin() {
    start_ = get_();
    if (endAtStart_) {
        end_ = endAtStart_(start_);
        return;
    }
    startDegrees_ = QuatToEuler(start_);
    if (relative) {
        endDegrees_ = startDegrees_ + endDegrees_;
        // Multiplying on the right applies the offset in the object's own starting frame.
        end_ = start_ * EulerToQuat(endDegrees_ - startDegrees_);
    } else {
        end_ = EulerToQuat(endDegrees_);
    }
}

void RotationTween::Apply(float eased, int loop) {
    if (mode_ == RotateMode::Beyond360 && !endAtStart_) {
        // Degrees keep whole turns that a quaternion cannot: from 0 to 720, eased 0.25 on loop 1
        // gives 900.
        set_(EulerToQuat(startDegrees_ + (endDegrees_ - startDegrees_) * (static_cast<float>(loop) + eased)));
        return;
    }
    // A quaternion and its negation are the same orientation, so the copy can change sign freely.
    glm::quat end = end_;
    if (glm::dot(start_, end) < 0.0f) end = -end; // the short way round
    // Slerp extrapolates along the arc, so overshooting eases swing past the end and back.
    set_(glm::normalize(glm::slerp(start_, end, eased)));
}

} // namespace engine
