// Transforming a box: the eight corners are carried over and boxed again.
#include "engine/render/Bounds.h"

namespace engine {

Bounds Bounds::Transformed(const glm::mat4& transform) const {
    // Arvo's method: each matrix column scales the box's extents independently.
    glm::vec3 center = glm::vec3(transform * glm::vec4(Center(), 1.0f));
    glm::vec3 extents = Extents();
    glm::vec3 out(0.0f);
    for (int axis = 0; axis < 3; ++axis)
        out += glm::abs(glm::vec3(transform[axis])) * extents[axis];
    return {center - out, center + out};
}

} // namespace engine
