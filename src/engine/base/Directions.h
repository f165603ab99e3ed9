// Unit directions that read as none for a vector too short to point anywhere, in space and on the
// ground plane (y up), and the nearest point of a segment laid on the ground.
#pragma once
#include <algorithm>
#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace engine {

// World units: a vector this short or shorter has no direction.
inline constexpr float kNoDirectionLength = 1e-5f;

// `v` scaled to length 1, or zero when it has no direction.
inline glm::vec3 UnitOrZero(glm::vec3 v) {
    const float length = glm::length(v);
    return length > kNoDirectionLength ? v / length : glm::vec3(0.0f);
}

// The unit direction of `v` along the ground (its height dropped), or zero.
inline glm::vec3 FlatUnitOrZero(glm::vec3 v) {
    v.y = 0.0f;
    return UnitOrZero(v);
}

// The point of the segment from `start` to `end`, both taken at height 0, that lies nearest `point`
// along the ground; it is at height 0 too. A segment with no length gives its start.
inline glm::vec3 ClosestPointOnFlatSegment(glm::vec3 start, glm::vec3 end, glm::vec3 point) {
    const glm::vec3 along(end.x - start.x, 0.0f, end.z - start.z);
    const float length = glm::length(along);
    const glm::vec3 unit = length > kNoDirectionLength ? along / length : glm::vec3(0.0f);
    const float t = std::clamp((point.x - start.x) * unit.x + (point.z - start.z) * unit.z, 0.0f, length);
    return {start.x + unit.x * t, 0.0f, start.z + unit.z * t};
}

} // namespace engine
