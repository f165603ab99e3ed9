// Colours for content, written as six hex digits the way an artist picks them, and the blend
// between two of them.
#pragma once
#include <cstdint>
#include <glm/glm.hpp>

namespace content {

constexpr glm::vec4 Rgb(uint32_t hex, float alpha = 1.0f) {
    return {static_cast<float>((hex >> 16) & 0xff) / 255.0f, static_cast<float>((hex >> 8) & 0xff) / 255.0f,
            static_cast<float>(hex & 0xff) / 255.0f, alpha};
}

// From `a` at 0 to `b` at 1.
inline glm::vec4 Mix(glm::vec4 a, glm::vec4 b, float t) {
    return a + (b - a) * t;
}

} // namespace content
