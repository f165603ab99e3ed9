// The master bus's headroom, peak limiter and soft clipper.
#include "engine/audio/MasterLimiter.h"

#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <cmath>

namespace engine {

MasterLimiter::MasterLimiter()
    : releaseCoefficient_(std::exp(-1.0f / (kReleaseSeconds * static_cast<float>(kAudioSampleRate)))) {}

float MasterLimiter::SoftClip(float x) {
    float magnitude = std::fabs(x);
    if (magnitude <= kKnee) return x;
    float over = (magnitude - kKnee) / (kCeiling - kKnee);
    float shaped = kKnee + (kCeiling - kKnee) * std::tanh(over);
    // tanh rounds to 1 in floats for large inputs; the ceiling is below full scale anyway.
    return std::copysign(std::min(shaped, kCeiling), x);
}

float MasterLimiter::CurrentGain() const {
    return envelope_ > kThreshold ? kThreshold / envelope_ : 1.0f;
}

void MasterLimiter::Process(std::span<float> stereo) {
    for (size_t i = 0; i + 1 < stereo.size(); i += 2) {
        float left = stereo[i] * kHeadroom;
        float right = stereo[i + 1] * kHeadroom;
        // Instant attack keeps every peak under the threshold; the slow release avoids pumping.
        float peak = std::max(std::fabs(left), std::fabs(right));
        envelope_ = peak > envelope_ ? peak : peak + (envelope_ - peak) * releaseCoefficient_;
        float gain = CurrentGain();
        stereo[i] = SoftClip(left * gain);
        stereo[i + 1] = SoftClip(right * gain);
    }
}

} // namespace engine
