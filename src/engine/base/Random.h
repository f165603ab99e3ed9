// The random-number source of a world: repeatable from its seed.
#pragma once
#include <cstdint>

namespace engine {

class Random {
public:
    explicit Random(uint64_t seed = 1) { Seed(seed); }
    void Seed(uint64_t seed);
    // A uniform integer in [min, max); min when max <= min.
    int Range(int min, int max);
    // A uniform float in [min, max].
    float Range(float min, float max);
    // A uniform float in [0, 1).
    float Value();
    uint64_t Next();

private:
    uint64_t state_[2];
};

} // namespace engine
