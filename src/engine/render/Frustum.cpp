// Frustum planes from the clip matrix's rows (each plane is a row sum or difference).
#include "engine/render/Frustum.h"

#include <cmath>

namespace engine {

// Turns a clip matrix into six inward-facing planes with unit normals, tests boxes against them,
// and finds where a ray meets a horizontal plane. GLM indexes columns first, so m[0][i] to m[3][i]
// gather row i.
Frustum::Frustum(const glm::mat4& m) {
    glm::vec4 row[4];
    for (int i = 0; i < 4; ++i)
        row[i] = glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]);
    planes_ = {row[3] + row[0], row[3] - row[0], row[3] + row[1], row[3] - row[1], row[3] + row[2], row[3] - row[2]};
    for (glm::vec4& p : planes_)
        p /= glm::length(glm::vec3(p));
}

bool Frustum::Intersects(const Bounds& bounds) const {
    glm::vec3 center = bounds.Center();
    glm::vec3 extents = bounds.Extents();
    for (const glm::vec4& p : planes_) {
        glm::vec3 n(p);
        // How far the box extends along the normal: normal (1, 0, 0) with extents (2, 1, 1) gives
        // 2, so a centre 1.5 behind the plane passes and one 2.5 behind is rejected.
        float reach = glm::dot(glm::abs(n), extents);
        if (glm::dot(n, center) + p.w + reach < 0.0f) return false;
    }
    return true;
}

bool Ray::HitHorizontalPlane(float height, glm::vec3& hit) const {
    constexpr float kParallel = 1e-6f;
    if (std::abs(direction.y) < kParallel) return false;
    float distance = (height - origin.y) / direction.y;
    if (distance < 0.0f) return false;
    hit = GetPoint(distance);
    return true;
}

} // namespace engine
