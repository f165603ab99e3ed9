// A band-limited oscillator: sine, square with pulse width, saw, triangle and noise. Square and
// saw round their edges (polyBLEP) so that high notes do not alias into a buzz.
#pragma once
#include "engine/audio/synth/SoundRecipe.h"

#include <cstdint>

namespace engine::synth {

class Oscillator {
public:
    Oscillator(Waveform waveform, float pulseWidth, uint32_t noiseSeed);
    // The next sample at `frequency` Hz, with `phaseOffset` cycles of phase modulation.
    float Next(float frequency, float phaseOffset = 0.0f);

private:
    float Shape(float phase, float increment);
    float Noise();

    Waveform waveform_;
    float pulseWidth_;
    float phase_ = 0.0f; // 0..1
    uint32_t noise_;
};

} // namespace engine::synth
