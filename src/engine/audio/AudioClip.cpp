// A clip of PCM sound at the mixer's rate.
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

// Keeps a sound as 16-bit steps of its own peak and hands it from the thread that renders it to
// those that play it. A finished clip goes through Fill inside its constructor, while a pending
// one holds only its promised length until Fill is called. Fill writes the samples and the step
// first and sets ready_ last, so a reader that sees the flag also sees the data.
int CheckedChannels(int channels) {
    if (channels != 1 && channels != 2) throw std::invalid_argument("an audio clip is mono or stereo");
    return channels;
}

} // namespace

AudioClip::AudioClip(std::string name, int channels, int frames)
    : name_(std::move(name)), channels_(CheckedChannels(channels)), frames_(frames < 0 ? 0 : frames) {}

AudioClip::AudioClip(std::string name, int channels, std::vector<float> samples)
    : AudioClip(std::move(name), channels, 0) {
    Fill(std::move(samples));
}

std::shared_ptr<AudioClip> AudioClip::Pending(std::string name, int channels, int frames) {
    return std::shared_ptr<AudioClip>(new AudioClip(std::move(name), channels, frames));
}

void AudioClip::Quantize(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples)
        if (std::isfinite(s)) peak = std::max(peak, std::abs(s));
    // A peak of 2.0 is stored as 32767 and Sample scales it back to about 2.0; silence takes 1.0
    // as its peak to avoid dividing by zero.
    step_ = (peak > 0.0f ? peak : 1.0f) / kSteps;
    data_.resize(samples.size());
    for (size_t i = 0; i < samples.size(); ++i) {
        float s = std::isfinite(samples[i]) ? samples[i] : 0.0f;
        data_[i] = static_cast<int16_t>(std::clamp(std::lround(s / step_), -long(kSteps), long(kSteps)));
    }
}

float AudioClip::Length() const {
    return static_cast<float>(Frames()) / static_cast<float>(kAudioSampleRate);
}

std::span<const int16_t> AudioClip::Samples() const {
    if (!IsReady()) return {};
    return data_;
}

void AudioClip::Fill(std::vector<float> samples) {
    if (IsReady()) throw std::logic_error("audio clip '" + name_ + "' is already filled");
    // Drops an incomplete last frame: 7 stereo samples give 3 frames and keep 6 samples.
    int frames = static_cast<int>(samples.size() / static_cast<size_t>(channels_));
    samples.resize(static_cast<size_t>(frames) * channels_);
    Quantize(samples);
    frames_.store(frames, std::memory_order_release);
    ready_.store(true, std::memory_order_release);
}

} // namespace engine
