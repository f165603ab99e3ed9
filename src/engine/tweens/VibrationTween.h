// Shakes: a tween that moves a value through a path of offsets around its start value and comes
// back to it, wandering in random directions, each turning from the last by up to `randomness`
// degrees.
#pragma once
#include "engine/base/Random.h"
#include "engine/tweens/TweenCore.h"

#include <functional>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

struct ShakeSettings {
    static constexpr int kDefaultVibrato = 10;
    static constexpr float kDefaultRandomness = 90.0f; // degrees
    glm::vec3 strength{1.0f};
    int vibrato = kDefaultVibrato; // swings per second
    float randomness = kDefaultRandomness;
    bool fadeOut = true;
};

class VibrationTween final : public TweenCore {
public:
    // Reads the base value when the tween starts.
    using Capture = std::function<void()>;
    // Writes the base value plus an offset.
    using ApplyOffset = std::function<void(const glm::vec3&)>;

    VibrationTween(Capture capture, ApplyOffset apply, const ShakeSettings& shake, Random& random);

private:
    void Begin() override;
    void Apply(float eased, int loop) override;
    int WaypointCount() const;
    void PlanShake();

    Capture capture_;
    ApplyOffset apply_;
    ShakeSettings shake_;
    Random* random_ = nullptr;
    std::vector<glm::vec3> path_; // offsets, from 0 back to 0
};

} // namespace engine
