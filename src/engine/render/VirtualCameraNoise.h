// Camera noise: a smooth wobble of a virtual camera's position and rotation, scaled by an
// amplitude gain and sped up by a frequency gain. Gains of 0 and 1 leave the camera still;
// shakes raise the amplitude for a while.
#pragma once
#include "engine/scene/SceneObject.h"

#include <vector>

namespace engine {

// One layer of noise per axis: amplitude (world units, or degrees for rotation) and frequency (Hz).
struct NoiseLayer {
    glm::vec3 amplitude{0.0f};
    glm::vec3 frequency{1.0f};
};

struct NoiseProfile {
    std::vector<NoiseLayer> position;
    std::vector<NoiseLayer> rotation;
    // A short, punchy tremor that suits impacts seen from a high battle camera.
    static NoiseProfile Impact();
};

class VirtualCameraNoise final : public Component {
    RW_COMPONENT(VirtualCameraNoise)
public:
    float amplitudeGain = 0.0f;
    float frequencyGain = 1.0f;
    NoiseProfile profile = NoiseProfile::Impact();

    // Moves the noise on; the frequency gain speeds it up without a jump.
    void Advance(float seconds) { time_ += seconds * frequencyGain; }
    // Offsets in the camera's own axes, the amplitude gain applied.
    glm::vec3 PositionOffset() const;
    glm::vec3 RotationOffset() const; // degrees

    // Smooth noise in [-1, 1]: value noise eased between whole-number lattice points.
    static float Smooth(float x, uint32_t channel);

private:
    glm::vec3 Sum(const std::vector<NoiseLayer>& layers, uint32_t salt) const;
    double time_ = 0.0;
};

} // namespace engine
