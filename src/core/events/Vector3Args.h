// A three-component payload; declared for completeness and never raised.
#pragma once
#include "core/events/EventArgs.h"

#include <glm/vec3.hpp>

namespace rw {

struct Vector3Args : EventArgs {
    Vector3Args() = default;
    explicit Vector3Args(glm::vec3 vector3) : x(vector3.x), y(vector3.y), z(vector3.z) {}
    Vector3Args(float x, float y, float z) : x(x), y(y), z(z) {}

    void FromVector(glm::vec3 vector3) {
        x = vector3.x;
        y = vector3.y;
        z = vector3.z;
    }
    void Reset() { x = y = z = 0.0f; }
    // Copies the components into toVector3 and returns it.
    glm::vec3 ToVector() {
        toVector3 = {x, y, z};
        return toVector3;
    }

    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    glm::vec3 toVector3{0.0f};
};

} // namespace rw
