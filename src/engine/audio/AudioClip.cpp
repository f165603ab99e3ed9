// A clip of PCM sound at the mixer's rate.
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioFormat.h"

#include <stdexcept>

namespace engine {

namespace {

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

float AudioClip::Length() const {
    return static_cast<float>(Frames()) / static_cast<float>(kAudioSampleRate);
}

std::span<const float> AudioClip::Samples() const {
    if (!IsReady()) return {};
    return data_;
}

void AudioClip::Fill(std::vector<float> samples) {
    if (IsReady()) throw std::logic_error("audio clip '" + name_ + "' is already filled");
    data_ = std::move(samples);
    int frames = static_cast<int>(data_.size() / static_cast<size_t>(channels_));
    data_.resize(static_cast<size_t>(frames) * channels_);
    frames_.store(frames, std::memory_order_release);
    ready_.store(true, std::memory_order_release);
}

} // namespace engine
