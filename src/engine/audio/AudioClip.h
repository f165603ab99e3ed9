// A clip of PCM sound at the mixer's rate: mono or stereo frames, a name and a length.
// A clip may be made before its frames exist (the synthesiser fills it in the background); it
// knows its length from the start and reports ready once its frames are written. Samples are
// kept as 16-bit steps of the clip's own loudest sample: half the memory of floats (the music
// loops alone would hold about 60 MB), 90 dB below the peak, and no limit on the range.
#pragma once
#include <atomic>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    // A finished clip. `samples` are interleaved when `channels` is 2.
    AudioClip(std::string name, int channels, std::vector<float> samples);
    // A clip whose frames come later through Fill; `frames` is its promised length.
    static std::shared_ptr<AudioClip> Pending(std::string name, int channels, int frames);

    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frames() const { return frames_.load(std::memory_order_acquire); }
    // Seconds at the mixer's rate.
    float Length() const;
    bool IsReady() const { return ready_.load(std::memory_order_acquire); }

    // The interleaved samples in steps of Step(); empty until ready.
    std::span<const int16_t> Samples() const;
    float Step() const { return step_; }
    // One channel's sample of a frame (a mono clip answers both channels).
    float Sample(int frame, int channel) const {
        return static_cast<float>(data_[static_cast<size_t>(frame) * channels_ + (channels_ == 2 ? channel : 0)]) *
               step_;
    }

    // Writes the frames of a pending clip (once, from any thread) and marks it ready. The
    // length may differ from the promise only when the renderer trimmed silence.
    void Fill(std::vector<float> samples);

private:
    static constexpr float kSteps = 32767.0f; // of the loudest sample

    AudioClip(std::string name, int channels, int frames);
    void Quantize(const std::vector<float>& samples);

    std::string name_;
    int channels_;
    std::atomic<int> frames_;
    std::vector<int16_t> data_;
    float step_ = 1.0f;
    std::atomic<bool> ready_{false};
};

using AudioClipPtr = std::shared_ptr<const AudioClip>;

} // namespace engine
