// A feedback echo whose repeats grow darker, as echoes off real walls do.
#pragma once
#include <vector>

namespace engine::synth {

class Delay {
public:
    Delay(float seconds, float feedback);
    // The echo alone (no dry signal).
    float Process(float input);
    // How long the repeats take to fade below hearing.
    static float TailSeconds(float seconds, float feedback);

private:
    std::vector<float> buffer_;
    size_t index_ = 0;
    float feedback_;
    float tone_ = 0.0f;
};

} // namespace engine::synth
