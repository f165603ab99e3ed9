// The light stereo reverb.
#include "engine/audio/synth/Reverb.h"

#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <cmath>

namespace engine::synth {

namespace {

// Mutually prime delays (in frames at 44.1 kHz) keep the combs' echoes from lining up into a flutter.
constexpr std::array<int, 4> kCombFrames = {1116, 1277, 1422, 1557};
constexpr std::array<int, 2> kAllPassFrames = {556, 341};
constexpr int kStereoSpreadFrames = 23;
constexpr float kAllPassFeedback = 0.5f;
constexpr float kMinFeedback = 0.7f;   // the smallest room
constexpr float kFeedbackRange = 0.2f; // up to the largest hall
constexpr float kInputGain = 0.15f;    // the combs add up; keep the sum near the input's level
constexpr float kInaudible = 0.001f;   // -60 dB

float FeedbackFor(float size) {
    return kMinFeedback + kFeedbackRange * std::clamp(size, 0.0f, 1.0f);
}

} // namespace

float Reverb::Comb::Process(float input, float feedback, float damping) {
    float output = buffer[index];
    store = output * (1.0f - damping) + store * damping;
    buffer[index] = input + store * feedback;
    index = (index + 1) % buffer.size();
    return output;
}

float Reverb::AllPass::Process(float input) {
    float delayed = buffer[index];
    buffer[index] = input + delayed * kAllPassFeedback;
    index = (index + 1) % buffer.size();
    return delayed - input;
}

float Reverb::Channel::Process(float input, float feedback, float damping) {
    float sum = 0.0f;
    for (Comb& comb : combs)
        sum += comb.Process(input, feedback, damping);
    for (AllPass& pass : allPasses)
        sum = pass.Process(sum);
    return sum;
}

Reverb::Reverb(float size, float damping) : feedback_(FeedbackFor(size)), damping_(std::clamp(damping, 0.0f, 0.95f)) {
    const float scale = static_cast<float>(kAudioSampleRate) / 44100.0f;
    auto frames = [&](int count) { return static_cast<size_t>(std::max(1.0f, count * scale)); };
    for (int i = 0; i < kCombs; ++i) {
        left_.combs[i].buffer.assign(frames(kCombFrames[i]), 0.0f);
        right_.combs[i].buffer.assign(frames(kCombFrames[i] + kStereoSpreadFrames), 0.0f);
    }
    for (int i = 0; i < kAllPasses; ++i) {
        left_.allPasses[i].buffer.assign(frames(kAllPassFrames[i]), 0.0f);
        right_.allPasses[i].buffer.assign(frames(kAllPassFrames[i] + kStereoSpreadFrames), 0.0f);
    }
}

void Reverb::Process(float input, float& left, float& right) {
    left = left_.Process(input * kInputGain, feedback_, damping_);
    right = right_.Process(input * kInputGain, feedback_, damping_);
}

float Reverb::TailSeconds(float size) {
    // The longest comb's echo repeats until the feedback has taken it below hearing.
    float longest = static_cast<float>(kCombFrames.back() + kStereoSpreadFrames) / 44100.0f;
    return longest * std::log(kInaudible) / std::log(FeedbackFor(size));
}

} // namespace engine::synth
