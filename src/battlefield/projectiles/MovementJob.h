// One flight step of straight-flying shots: moves every position along a unit direction at a
// speed for one frame.
#pragma once
#include <glm/vec3.hpp>
#include <span>

namespace rw {

struct MovementJob {
    float deltaTime = 0.0f;   // seconds of this frame
    float endDistance = 0.0f; // units per second
    std::span<glm::vec3> positions;
    glm::vec3 targetPos{0.0f}; // the unit flight direction

    void Execute() const {
        for (glm::vec3& p : positions) {
            p.x += targetPos.x * endDistance * deltaTime;
            p.y += targetPos.y * endDistance * deltaTime;
            p.z += targetPos.z * endDistance * deltaTime;
        }
    }
};

} // namespace rw
