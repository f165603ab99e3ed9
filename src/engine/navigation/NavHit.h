// The answer of a navigation-mesh point query.
#pragma once
#include <glm/glm.hpp>

namespace engine {

struct NavHit {
    bool hit = false;         // a mesh point was found
    glm::vec3 position{0.0f}; // that point, on the mesh
    float distance = 0.0f;    // from the queried point
    int area = -1;            // the area of the polygon it lies on
};

} // namespace engine
