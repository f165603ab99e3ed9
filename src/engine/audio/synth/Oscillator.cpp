// The synthesiser's oscillator.
#include "engine/audio/synth/Oscillator.h"

#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::synth {

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;
constexpr float kMinPulseWidth = 0.02f;

// The polyBLEP correction around a step at phase 0 for a phase advancing by `dt` per sample.
float PolyBlep(float t, float dt) {
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
        t = (t - 1.0f) / dt;
        return t * t + t + t + 1.0f;
    }
    return 0.0f;
}

float Wrap(float phase) {
    return phase - std::floor(phase);
}

} // namespace

Oscillator::Oscillator(Waveform waveform, float pulseWidth, uint32_t noiseSeed)
    : waveform_(waveform), pulseWidth_(std::clamp(pulseWidth, kMinPulseWidth, 1.0f - kMinPulseWidth)),
      noise_(noiseSeed ? noiseSeed : 0x9e3779b9u) {}

float Oscillator::Noise() {
    // xorshift32: repeatable, so a recipe always renders the same sound.
    noise_ ^= noise_ << 13;
    noise_ ^= noise_ >> 17;
    noise_ ^= noise_ << 5;
    return static_cast<float>(noise_) / 2147483648.0f - 1.0f;
}

float Oscillator::Shape(float phase, float dt) {
    switch (waveform_) {
    case Waveform::Sine:
        return std::sin(kTwoPi * phase);
    case Waveform::Saw:
        return 2.0f * phase - 1.0f - PolyBlep(phase, dt);
    case Waveform::Square: {
        float value = phase < pulseWidth_ ? 1.0f : -1.0f;
        value += PolyBlep(phase, dt);
        value -= PolyBlep(Wrap(phase - pulseWidth_), dt);
        // Centre narrow pulses so that the width changes the colour, not the offset.
        return value - (2.0f * pulseWidth_ - 1.0f);
    }
    case Waveform::Triangle:
        return 1.0f - 4.0f * std::fabs(phase - 0.5f);
    case Waveform::Noise:
        return Noise();
    }
    return 0.0f;
}

float Oscillator::Next(float frequency, float phaseOffset) {
    float dt = std::clamp(frequency / static_cast<float>(kAudioSampleRate), 0.0f, 0.5f);
    float value = Shape(Wrap(phase_ + phaseOffset), dt);
    phase_ = Wrap(phase_ + dt);
    return value;
}

} // namespace engine::synth
