// The ground geometry the boss's abilities share: yaws and turns about the vertical axis, unit
// directions that stay zero for a zero length, and the size of the throw that pushes heroes away.
#pragma once
#include "engine/base/Directions.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace rw::boss {

constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};
constexpr float kZeroLength = engine::kNoDirectionLength;
constexpr float kPushDistance = 5.0f; // world units a pushed hero is thrown
constexpr float kPushHeight = 4.0f;   // world units of its arc
constexpr float kPushSeconds = 0.7f;

// The yaw, degrees, of a direction: 0 along +z, positive toward +x.
inline float YawOf(glm::vec3 v) {
    return glm::degrees(std::atan2(v.x, v.z));
}

inline float WrapDegrees(float a) {
    while (a > 180.0f)
        a -= 360.0f;
    while (a < -180.0f)
        a += 360.0f;
    return a;
}

inline glm::vec3 Turned(glm::vec3 direction, float degrees) {
    return glm::angleAxis(glm::radians(degrees), kUp) * direction;
}

// The horizontal unit direction of `v`, or zero.
inline glm::vec3 FlatUnit(glm::vec3 v) {
    return engine::FlatUnitOrZero(v);
}

inline glm::vec3 Unit(glm::vec3 v) {
    return engine::UnitOrZero(v);
}

} // namespace rw::boss
