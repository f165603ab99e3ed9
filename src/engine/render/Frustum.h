// The six planes of a camera's view volume, for skipping what the camera cannot see.
#pragma once
#include "engine/render/Bounds.h"

#include <array>
#include <glm/glm.hpp>

namespace engine {

class Frustum {
public:
    // From a combined projection * view matrix whose clip volume has z in [-w, w].
    explicit Frustum(const glm::mat4& viewProjection);
    // False only when the box lies wholly outside one plane (so a few boxes near corners pass).
    bool Intersects(const Bounds& bounds) const;

private:
    std::array<glm::vec4, 6> planes_; // xyz inward normal, w offset
};

// A half-line from `origin` along the unit `direction`.
struct Ray {
    glm::vec3 origin{0.0f};
    glm::vec3 direction{0.0f, 0.0f, 1.0f};
    glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }
    // Where the ray meets the horizontal plane at `height`; false when it runs parallel or away.
    bool HitHorizontalPlane(float height, glm::vec3& hit) const;
};

} // namespace engine
