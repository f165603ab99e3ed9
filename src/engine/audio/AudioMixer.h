// Mixes the playing voices into the stereo output: bus and master volumes, a voice limit that
// steals the least important voice (see ChooseVictim), gain ramps against clicks, and the master limiter. It is
// driven either by the device's thread (Mix) or, with no device, by the frame clock (Advance);
// every call is safe from both sides.
#pragma once
#include "engine/audio/AudioVoice.h"
#include "engine/audio/MasterLimiter.h"

#include <array>
#include <mutex>
#include <span>
#include <vector>

namespace engine {

class AudioMixer {
public:
    static constexpr int kDefaultVoiceLimit = 32;
    // A short effect whose clip is still being made is dropped when it would start this late.
    static constexpr float kMaxEffectLatenessSeconds = 0.25f;
    // Clips up to this long count as short effects for that rule; music waits however long.
    static constexpr float kShortEffectSeconds = 3.0f;
    // Gain changes glide over this long so that volume changes and stops do not click.
    static constexpr float kGainRampSeconds = 0.01f;
    // Stops, steals and pauses fade out this fast.
    static constexpr float kStopFadeSeconds = 0.005f;

    AudioMixer();

    // --- the game's side
    // Starts a voice; 0 when the clip is missing or the limit keeps it out.
    VoiceId Play(const VoiceRequest& request);
    void Stop(VoiceId id);
    void SetPaused(VoiceId id, bool paused);
    void SetGain(VoiceId id, float gain);
    void SetPitch(VoiceId id, float pitch);
    void SetLoop(VoiceId id, bool loop);
    VoiceState State(VoiceId id) const;
    // Seconds into the clip; 0 for no voice.
    float Time(VoiceId id) const;
    void SetTime(VoiceId id, float seconds);

    void SetVoiceLimit(int limit);
    int VoiceLimit() const;
    // Voices that hold a place under the limit (waiting, playing or paused).
    int ActiveVoices() const;
    void SetBusVolume(AudioBus bus, float volume);
    float BusVolume(AudioBus bus) const;
    void SetMasterVolume(float volume);
    float MasterVolume() const;

    // --- the output's side
    // Renders interleaved stereo frames and moves every voice on by that much.
    void Mix(std::span<float> stereo);
    // Moves every voice on without rendering: the clock of a game with no audio device.
    void Advance(double seconds);
    // Frames mixed or advanced since the start.
    int64_t Clock() const;

private:
    AudioVoice* FindVoice(VoiceId id);
    const AudioVoice* FindVoice(VoiceId id) const;
    int CountHeld() const;
    AudioVoice* ChooseVictim();
    bool MakeRoomFor(const VoiceRequest& request);
    float TargetGain(const AudioVoice& voice) const;
    // Starts a waiting voice whose clip is ready; false when it came too late and is dropped.
    bool Wake(AudioVoice& voice) const;
    // Mixes one voice into the output; false when it has ended.
    bool MixVoice(AudioVoice& voice, std::span<float> stereo);
    // Moves one voice on by `frames` output frames; false when it has ended.
    bool AdvanceVoice(AudioVoice& voice, int64_t frames);
    void RemoveEnded();

    mutable std::mutex mutex_;
    std::vector<AudioVoice> voices_;
    std::vector<bool> ended_; // kept to spare the output thread an allocation per block
    VoiceId nextId_ = 1;
    uint64_t nextSequence_ = 1;
    int voiceLimit_ = kDefaultVoiceLimit;
    std::array<float, kAudioBusCount> busVolumes_{1.0f, 1.0f};
    float masterVolume_ = 1.0f;
    int64_t clock_ = 0;
    double advanceRemainder_ = 0.0; // fractions of a frame left by Advance
    MasterLimiter limiter_;
};

} // namespace engine
