// The colour of a stat against its cap, shared by the statistics rows and the stat labels: at or
// above the cap yellow, below 0 red, above 0 green, exactly 0 white.
#pragma once
#include <glm/vec4.hpp>

namespace rw {

struct StatColour {
    static constexpr glm::vec4 kAtCap{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
    static constexpr glm::vec4 kNegative{1.0f, 0.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kPositive{0.0f, 1.0f, 0.0f, 1.0f};
    static constexpr glm::vec4 kZero{1.0f, 1.0f, 1.0f, 1.0f};

    // The cap is tested first, so a cap of 0 with a value of 0 is yellow.
    static glm::vec4 For(float value, float cap) {
        if (value >= cap) return kAtCap;
        if (value < 0.0f) return kNegative;
        if (value > 0.0f) return kPositive;
        return kZero;
    }
};

} // namespace rw
