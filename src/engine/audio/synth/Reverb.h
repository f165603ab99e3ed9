// A light stereo reverb: parallel damped combs into series all-passes, with the right channel's
// delays a little longer than the left's so that the room sounds wide.
#pragma once
#include <array>
#include <vector>

namespace engine::synth {

class Reverb {
public:
    Reverb(float size, float damping);
    // Mono in; the wet signal out, in stereo.
    void Process(float input, float& left, float& right);
    // How long the room takes to fall silent.
    static float TailSeconds(float size);

private:
    struct Comb {
        std::vector<float> buffer;
        size_t index = 0;
        float store = 0.0f;
        float Process(float input, float feedback, float damping);
    };
    struct AllPass {
        std::vector<float> buffer;
        size_t index = 0;
        float Process(float input);
    };
    static constexpr int kCombs = 4;
    static constexpr int kAllPasses = 2;
    struct Channel {
        std::array<Comb, kCombs> combs;
        std::array<AllPass, kAllPasses> allPasses;
        float Process(float input, float feedback, float damping);
    };

    Channel left_;
    Channel right_;
    float feedback_;
    float damping_;
};

} // namespace engine::synth
