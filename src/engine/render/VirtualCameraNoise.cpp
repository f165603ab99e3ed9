// Camera noise.
#include "engine/render/VirtualCameraNoise.h"

#include <cmath>

namespace engine {

namespace {

// Hashes a lattice index and a channel into a repeatable value, so Smooth needs no stored table.
// The low 24 bits map onto [-1, 1] with both ends included: 0 gives -1 and 0xFFFFFF gives 1.
float Lattice(int32_t i, uint32_t channel) {
    uint32_t h = static_cast<uint32_t>(i) * 0x9E3779B1u ^ channel * 0x85EBCA77u;
    h ^= h >> 15;
    h *= 0x2C1B3C6Du;
    h ^= h >> 12;
    h *= 0x297A2D39u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xFFFFFFu) / static_cast<float>(0xFFFFFF) * 2.0f - 1.0f;
}

// Sum counts channels up from the salt, three per layer, so Impact uses 11 to 16 for position and
// 97 to 99 for rotation. Position and rotation share no channel up to 28 position layers; a 29th
// would reach channel 97.
constexpr uint32_t kPositionSalt = 11;
constexpr uint32_t kRotationSalt = 97;

} // namespace

NoiseProfile NoiseProfile::Impact() {
    NoiseProfile p;
    p.position.push_back({{0.35f, 0.35f, 0.15f}, {7.0f, 8.0f, 6.0f}});
    p.position.push_back({{0.12f, 0.12f, 0.05f}, {17.0f, 19.0f, 15.0f}});
    p.rotation.push_back({{0.35f, 0.35f, 0.25f}, {6.0f, 7.0f, 5.0f}});
    return p;
}

float VirtualCameraNoise::Smooth(float x, uint32_t channel) {
    // floor keeps the fraction in [0, 1) below zero too: x = -0.25 gives base -1 and f 0.75, where
    // a plain cast would give 0 and -0.25.
    float base = std::floor(x);
    int32_t i = static_cast<int32_t>(base);
    float f = x - base;
    float eased = f * f * f * (f * (f * 6.0f - 15.0f) + 10.0f); // flat at the lattice points
    return Lattice(i, channel) + (Lattice(i + 1, channel) - Lattice(i, channel)) * eased;
}

glm::vec3 VirtualCameraNoise::Sum(const std::vector<NoiseLayer>& layers, uint32_t salt) const {
    glm::vec3 total(0.0f);
    uint32_t channel = salt;
    for (auto& layer : layers)
        for (int axis = 0; axis < 3; ++axis) {
            // The product is taken in double and narrowed only afterwards, which keeps more
            // precision as time_ grows.
            float x = static_cast<float>(time_ * static_cast<double>(layer.frequency[axis]));
            total[axis] += layer.amplitude[axis] * Smooth(x, channel++);
        }
    return total * amplitudeGain;
}

glm::vec3 VirtualCameraNoise::PositionOffset() const {
    return Sum(profile.position, kPositionSalt);
}

glm::vec3 VirtualCameraNoise::RotationOffset() const {
    return Sum(profile.rotation, kRotationSalt);
}

} // namespace engine
