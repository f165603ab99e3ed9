// A two-component payload: the joystick vector of the input layer and the on-screen stick.
#pragma once
#include "core/events/EventArgs.h"

#include <glm/vec2.hpp>

namespace rw {

struct Vector2Args : EventArgs {
    Vector2Args() = default;
    explicit Vector2Args(glm::vec2 vector2) : x(vector2.x), y(vector2.y) {}
    Vector2Args(float x, float y) : x(x), y(y) {}

    void FromVector(glm::vec2 vector2) {
        x = vector2.x;
        y = vector2.y;
    }
    void Reset() { x = y = 0.0f; }
    // Copies the components into toVector2 and returns it.
    glm::vec2 ToVector() {
        toVector2 = {x, y};
        return toVector2;
    }

    float x = 0.0f;
    float y = 0.0f;
    glm::vec2 toVector2{0.0f};
};

} // namespace rw
