// A resonant state-variable filter (low-, high- or band-pass) whose cutoff may move every sample.
#pragma once
#include "engine/audio/synth/SoundRecipe.h"

namespace engine::synth {

class Filter {
public:
    Filter(FilterMode mode, float resonance);
    float Process(float input, float cutoffHz);

private:
    FilterMode mode_;
    float damping_;
    float cutoff_ = -1.0f; // the cutoff that `g_` was worked out for
    float g_ = 0.0f;
    float low_ = 0.0f;
    float band_ = 0.0f;
};

} // namespace engine::synth
