// The local pose of one rigid part: what a clip writes and what cross-fades blend.
#pragma once
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

struct PartPose {
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 scale{1.0f};

    // `weight` 0 gives `a`, 1 gives `b`.
    static PartPose Blend(const PartPose& a, const PartPose& b, float weight) {
        glm::quat to = glm::dot(a.rotation, b.rotation) < 0.0f ? -b.rotation : b.rotation;
        return {a.position + (b.position - a.position) * weight, glm::normalize(glm::slerp(a.rotation, to, weight)),
                a.scale + (b.scale - a.scale) * weight};
    }
};

} // namespace engine
