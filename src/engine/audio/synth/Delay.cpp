// The feedback echo.
#include "engine/audio/synth/Delay.h"

#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {

constexpr float kMaxFeedback = 0.9f;
constexpr float kRepeatDarkening = 0.35f; // share of each repeat's highs that is lost
constexpr float kInaudible = 0.001f;      // -60 dB

} // namespace

// One frame at least, so that the wrap in Process never divides by zero; feedback capped below 1
// makes each repeat quieter than the last.
Delay::Delay(float seconds, float feedback)
    : buffer_(std::max<size_t>(1, static_cast<size_t>(seconds * kAudioSampleRate))),
      feedback_(std::clamp(feedback, 0.0f, kMaxFeedback)) {}

float Delay::Process(float input) {
    float echo = buffer_[index_];
    // A one-pole low-pass inside the feedback path only: the first echo returns undarkened, and
    // each later one has passed through it once more.
    tone_ += (echo - tone_) * (1.0f - kRepeatDarkening);
    buffer_[index_] = input + tone_ * feedback_;
    index_ = (index_ + 1) % buffer_.size();
    return echo;
}

// The 1 is the first, full-strength echo. With 0.25 s and feedback 0.5, about 10 more repeats
// reach -60 dB, giving roughly 2.7 s. The floor of 0.01 keeps the logarithm finite at zero
// feedback.
float Delay::TailSeconds(float seconds, float feedback) {
    float kept = std::clamp(feedback, 0.01f, kMaxFeedback);
    return seconds * (1.0f + std::log(kInaudible) / std::log(kept));
}

} // namespace engine::synth
