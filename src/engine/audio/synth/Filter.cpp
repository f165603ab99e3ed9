// The state-variable filter, in its trapezoidal form: stable at any cutoff below Nyquist.
#include "engine/audio/synth/Filter.h"

#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

constexpr float kMinCutoffHz = 20.0f;
constexpr float kMaxCutoffShare = 0.45f; // of the sample rate
constexpr float kMaxResonance = 0.95f;

} // namespace

Filter::Filter(FilterMode mode, float resonance)
    : mode_(mode), damping_(2.0f - 2.0f * std::clamp(resonance, 0.0f, kMaxResonance)) {}

float Filter::Process(float input, float cutoffHz) {
    if (mode_ == FilterMode::Off) return input;
    const float rate = static_cast<float>(kAudioSampleRate);
    float cutoff = std::clamp(cutoffHz, kMinCutoffHz, kMaxCutoffShare * rate);
    // The tangent is the costly part; most tones hold their cutoff still.
    if (cutoff != cutoff_) {
        cutoff_ = cutoff;
        g_ = std::tan(std::numbers::pi_v<float> * cutoff / rate);
    }
    const float g = g_;
    float high = (input - (damping_ + g) * band_ - low_) / (1.0f + damping_ * g + g * g);
    float band = g * high + band_;
    float low = g * band + low_;
    band_ = g * high + band;
    low_ = g * band + low;
    switch (mode_) {
    case FilterMode::LowPass:
        return low;
    case FilterMode::HighPass:
        return high;
    case FilterMode::BandPass:
        return band * damping_; // unity gain at the centre
    case FilterMode::Off:
        break;
    }
    return input;
}

} // namespace engine::synth
