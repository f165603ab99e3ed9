// The ADSR envelope.
#include "engine/audio/synth/Envelope.h"

#include <algorithm>

namespace engine::synth {

namespace {

// Short enough to sound instant, long enough that a note never starts with a click.
constexpr float kMinAttackSeconds = 0.001f;
constexpr float kMinReleaseSeconds = 0.003f;

} // namespace

Envelope::Envelope(const Adsr& shape, float holdSeconds) : shape_(shape), hold_(std::max(0.0f, holdSeconds)) {
    shape_.attack = std::max(shape_.attack, kMinAttackSeconds);
    shape_.release = std::max(shape_.release, kMinReleaseSeconds);
    shape_.decay = std::max(shape_.decay, 0.0f);
    shape_.sustain = std::clamp(shape_.sustain, 0.0f, 1.0f);
    releaseFrom_ = HeldLevel(hold_);
}

float Envelope::HeldLevel(float t) const {
    if (t < shape_.attack) return t / shape_.attack;
    float intoDecay = t - shape_.attack;
    if (intoDecay >= shape_.decay) return shape_.sustain;
    // A curved fall sounds natural where a straight one sounds mechanical.
    float left = 1.0f - intoDecay / shape_.decay;
    return shape_.sustain + (1.0f - shape_.sustain) * left * left;
}

float Envelope::Level(float t) const {
    if (t < 0.0f) return 0.0f;
    if (t <= hold_) return HeldLevel(t);
    float left = 1.0f - (t - hold_) / shape_.release;
    return left <= 0.0f ? 0.0f : releaseFrom_ * left * left;
}

} // namespace engine::synth
