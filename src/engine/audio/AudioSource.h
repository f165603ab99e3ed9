// A component that plays clips: one main clip (Play, Stop, Pause, loop, time) and any number of
// overlapping one-shots. Volume and mute apply to all of them at once. Disabling the source
// stops what it plays; playOnAwake starts the clip each time it is enabled.
#pragma once
#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioVoice.h"
#include "engine/scene/Component.h"

#include <vector>

namespace engine {

class AudioMixer;

class AudioSource : public Component {
    RW_COMPONENT(AudioSource)
public:
    AudioSource() = default;

    // --- scene data, read when a sound starts
    bool playOnAwake = false;
    AudioBus bus = AudioBus::Effects;
    // 0 is the most important, 256 the least; see AudioMixer.
    int priority = 128;

    // --- settings that also reach what is playing
    const AudioClipPtr& Clip() const { return clip_; }
    // A new clip stops the old one.
    void SetClip(AudioClipPtr clip);
    float Volume() const { return volume_; }
    void SetVolume(float volume); // clamped to 0..1
    void SetPitch(float pitch);
    bool Loop() const { return loop_; }
    void SetLoop(bool loop);
    // Muted sounds go on playing unheard.
    void SetMute(bool mute);

    // --- playing
    // Starts the clip from its beginning (or from Time()'s setting), replacing the main sound.
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    // Plays a clip once over whatever plays; `volumeScale` multiplies the source's volume.
    void PlayOneShot(AudioClipPtr clip, float volumeScale = 1.0f);
    // True while the main clip or a one-shot plays or waits for its clip to be made.
    bool IsPlaying() const;
    // Seconds into the main clip.
    float Time() const;
    void SetTime(float seconds);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    struct OneShot {
        VoiceId voice;
        float volumeScale;
    };
    // What plays now; a clone starts silent.
    struct Voices {
        VoiceId main = 0;
        std::vector<OneShot> oneShots;
        float pendingTime = 0.0f; // set before Play
        Voices() = default;
        Voices(const Voices&) {}
        Voices& operator=(const Voices&) { return *this; }
    };

    static AudioMixer* FindMixer();
    static AudioMixer& GetMixer();
    float EffectiveGain(float scale) const;
    void ApplyGain();
    void PruneOneShots(AudioMixer& mixer);
    void StopAll();

    AudioClipPtr clip_;
    float volume_ = 1.0f;
    float pitch_ = 1.0f;
    bool loop_ = false;
    bool mute_ = false;
    Voices voices_;
};

} // namespace engine
