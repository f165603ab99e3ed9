// The audio source component.
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

// Plays a component's clip through the world's mixer and remembers the ids of the voices it
// started. One main voice follows the source's clip, pitch and loop, while one-shots overlap
// freely and follow only its volume, mute and pause. The mixer may end or steal a voice on its
// own, so the ids here can be stale; the mixer ignores those, and State reports them as finished.
// Starting a sound goes through GetMixer, whereas the other calls use FindMixer and skip the mixer
// when there is none.
AudioMixer* AudioSource::FindMixer() {
    World* world = World::CurrentOrNull();
    AudioSystem* system = world ? world->Find<AudioSystem>() : nullptr;
    return system ? &system->Mixer() : nullptr;
}

AudioMixer& AudioSource::GetMixer() {
    return World::Current().Get<AudioSystem>().Mixer();
}

// Mute only brings the gain to 0: the voices run on and are at the right place when it is lifted.
float AudioSource::EffectiveGain(float scale) const {
    return mute_ ? 0.0f : volume_ * scale;
}

void AudioSource::ApplyGain() {
    AudioMixer* mixer = FindMixer();
    if (!mixer) return;
    mixer->SetGain(voices_.main, EffectiveGain(1.0f));
    // Each shot keeps its own scale so that its gain can be worked out anew: volume 0.5 with scale
    // 0.5 gives 0.25.
    for (auto& shot : voices_.oneShots)
        mixer->SetGain(shot.voice, EffectiveGain(shot.volumeScale));
}

void AudioSource::PruneOneShots(AudioMixer& mixer) {
    std::erase_if(voices_.oneShots, [&](const OneShot& s) { return mixer.State(s.voice) == VoiceState::Finished; });
}

// ---------------------------------------------------------------- settings

void AudioSource::SetClip(AudioClipPtr clip) {
    // Setting the same clip again leaves its voice playing. A different one stops the main voice
    // and waits for Play; one-shots carry on.
    if (clip == clip_) return;
    if (AudioMixer* mixer = FindMixer()) mixer->Stop(voices_.main);
    voices_.main = 0;
    clip_ = std::move(clip);
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
    ApplyGain();
}

void AudioSource::SetPitch(float pitch) {
    // Stored as given, since the mixer clamps it. One-shots keep the pitch they started with.
    pitch_ = pitch;
    if (AudioMixer* mixer = FindMixer()) mixer->SetPitch(voices_.main, pitch_);
}

void AudioSource::SetLoop(bool loop) {
    loop_ = loop;
    if (AudioMixer* mixer = FindMixer()) mixer->SetLoop(voices_.main, loop_);
}

void AudioSource::SetMute(bool mute) {
    mute_ = mute;
    ApplyGain();
}

// ---------------------------------------------------------------- playing

void AudioSource::Play() {
    // A disabled source or one on an inactive object stays quiet, as a hidden speaker would.
    if (!IsActiveAndEnabled()) return;
    AudioMixer& mixer = GetMixer();
    // Stopping first frees the old voice's place under the limit before the new one asks for it,
    // and it happens even when there is no clip to play.
    mixer.Stop(voices_.main);
    voices_.main = 0;
    if (!clip_) return;
    VoiceRequest request{clip_, bus, EffectiveGain(1.0f), pitch_, loop_, priority, voices_.pendingTime};
    // A stored start time serves one Play only, even if the mixer then refuses the voice.
    voices_.pendingTime = 0.0f;
    voices_.main = mixer.Play(request);
}

void AudioSource::Stop() {
    if (AudioMixer* mixer = FindMixer()) mixer->Stop(voices_.main);
    voices_.main = 0;
    // The next Play starts from the beginning. One-shots are left to ring out.
    voices_.pendingTime = 0.0f;
}

void AudioSource::Pause() {
    AudioMixer* mixer = FindMixer();
    if (!mixer) return;
    mixer->SetPaused(voices_.main, true);
    for (auto& shot : voices_.oneShots)
        mixer->SetPaused(shot.voice, true);
}

void AudioSource::UnPause() {
    AudioMixer* mixer = FindMixer();
    if (!mixer) return;
    mixer->SetPaused(voices_.main, false);
    for (auto& shot : voices_.oneShots)
        mixer->SetPaused(shot.voice, false);
}

void AudioSource::PlayOneShot(AudioClipPtr clip, float volumeScale) {
    if (!clip || !IsActiveAndEnabled()) return;
    AudioMixer& mixer = GetMixer();
    // Only this call clears out finished shots, so the list does not grow with each one played.
    PruneOneShots(mixer);
    VoiceRequest request{std::move(clip), bus, EffectiveGain(volumeScale), pitch_, false, priority, 0.0f};
    // A refused shot returns 0 and is not recorded.
    if (VoiceId voice = mixer.Play(request)) voices_.oneShots.push_back({voice, volumeScale});
}

bool AudioSource::IsPlaying() const {
    AudioMixer* mixer = FindMixer();
    if (!mixer) return false;
    auto sounding = [&](VoiceId voice) {
        VoiceState state = mixer->State(voice);
        // A voice waiting for its clip counts as playing; a paused one does not.
        return state == VoiceState::Playing || state == VoiceState::Waiting;
    };
    return sounding(voices_.main) ||
           std::any_of(voices_.oneShots.begin(), voices_.oneShots.end(), [&](auto& s) { return sounding(s.voice); });
}

float AudioSource::Time() const {
    AudioMixer* mixer = FindMixer();
    if (mixer && mixer->State(voices_.main) != VoiceState::Finished) return mixer->Time(voices_.main);
    return voices_.pendingTime;
}

void AudioSource::SetTime(float seconds) {
    AudioMixer* mixer = FindMixer();
    // Without a live main voice the time is kept for the next Play, with negative values raised to
    // 0.
    if (mixer && mixer->State(voices_.main) != VoiceState::Finished)
        mixer->SetTime(voices_.main, seconds);
    else
        voices_.pendingTime = std::max(0.0f, seconds);
}

// ---------------------------------------------------------------- hooks

void AudioSource::StopAll() {
    if (AudioMixer* mixer = FindMixer()) {
        mixer->Stop(voices_.main);
        for (auto& shot : voices_.oneShots)
            mixer->Stop(shot.voice);
    }
    // The ids are forgotten even without a mixer. A second call, as when OnDestroy follows
    // OnDisable, finds nothing left to stop.
    voices_.main = 0;
    voices_.oneShots.clear();
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip_) Play();
}

void AudioSource::OnDisable() {
    StopAll();
}

void AudioSource::OnDestroy() {
    StopAll();
}

} // namespace engine
