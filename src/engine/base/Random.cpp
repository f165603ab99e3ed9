/*
 * Expands one 64-bit seed through SplitMix into two state words, which Next advances for every
 * number the other methods draw.
 */
#include "engine/base/Random.h"

namespace engine {
namespace {
uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}
} // namespace

void Random::Seed(uint64_t seed) {
    state_[0] = SplitMix(seed);
    state_[1] = SplitMix(seed);
}

uint64_t Random::Next() {
    // xorshift128+
    uint64_t s1 = state_[0];
    const uint64_t s0 = state_[1];
    state_[0] = s0;
    s1 ^= s1 << 23;
    state_[1] = s1 ^ s0 ^ (s1 >> 17) ^ (s0 >> 26);
    return state_[1] + s0;
}

float Random::Value() {
    return static_cast<float>(Next() >> 40) / static_cast<float>(1ULL << 24);
}

int Random::Range(int min, int max) {
    // No number is drawn here, so an empty range leaves the sequence where it was.
    if (max <= min) return min;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(max) - min);
    return static_cast<int>(min + static_cast<int64_t>(Next() % span));
}

float Random::Range(float min, float max) {
    // The top 24 bits divided by 2^24 - 1 can give exactly 1, unlike in Value.
    float u = static_cast<float>(Next() >> 40) / static_cast<float>((1ULL << 24) - 1);
    return min + (max - min) * u;
}

} // namespace engine
