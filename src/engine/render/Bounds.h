// An axis-aligned box in some space: what culling, blob shadows and the interface's model fitting measure.
#pragma once
#include <glm/glm.hpp>

namespace engine {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 Center() const { return (min + max) * 0.5f; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    glm::vec3 Size() const { return max - min; }
    void Encapsulate(const glm::vec3& p) {
        min = glm::min(min, p);
        max = glm::max(max, p);
    }
    // The box around this one after `transform` (all eight corners).
    Bounds Transformed(const glm::mat4& transform) const;
};

} // namespace engine
