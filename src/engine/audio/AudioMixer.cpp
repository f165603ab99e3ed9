// The voice mixer: buses, the voice limit, gain ramps, loops and the master limiter.
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioFormat.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Renders voices into stereo blocks, or only moves their positions on when nothing is heard.
// Public calls take mutex_ before they touch the voice list, and the private helpers rely on it
// being held. The game's calls change targets and flags; the gain itself moves frame by frame in
// MixVoice. A stopped or stolen voice is only marked releasing: it gives up its place under the
// limit at once, but stays in the list until the next Mix has faded it out or the next Advance
// drops it. Mix and Advance both wake waiting voices, collect the ended ones and move clock_ last.
constexpr float kMinPitch = 0.05f;
constexpr float kMaxPitch = 4.0f;
constexpr float kMaxGain = 4.0f;
// Voices this close in loudness count as equally loud, so that the older one is stolen.
constexpr float kGainTieTolerance = 0.05f;
constexpr double kFrameRate = kAudioSampleRate;

// The finite check comes first because std::clamp lets a NaN through, and one NaN gain would spoil
// the whole mix.
float ClampVolume(float volume) {
    return std::clamp(std::isfinite(volume) ? volume : 0.0f, 0.0f, 1.0f);
}

// The lower bound keeps the position moving forward, so a one-shot still reaches its end; a pitch
// that is not finite becomes normal speed.
float ClampPitch(float pitch) {
    return std::clamp(std::isfinite(pitch) ? pitch : 1.0f, kMinPitch, kMaxPitch);
}

float ClampGain(float gain) {
    return std::clamp(std::isfinite(gain) ? gain : 0.0f, 0.0f, kMaxGain);
}

// Needs a request with a clip, which Play makes sure of. A clip of exactly 3 seconds still counts
// as short.
bool IsShortEffect(const VoiceRequest& request) {
    return !request.loop && request.clip->Length() <= AudioMixer::kShortEffectSeconds;
}

} // namespace

AudioMixer::AudioMixer() = default;

// ---------------------------------------------------------------- the game's side

VoiceId AudioMixer::Play(const VoiceRequest& request) {
    if (!request.clip) return 0;
    std::lock_guard lock(mutex_);
    if (!MakeRoomFor(request)) return 0;
    AudioVoice voice;
    // Ids start at 1, which leaves 0 free to mean "no voice".
    voice.id = nextId_++;
    voice.sequence = nextSequence_++;
    voice.request = request;
    voice.request.gain = ClampGain(request.gain);
    voice.request.pitch = ClampPitch(request.pitch);
    voice.position = std::max(0.0, static_cast<double>(request.startSeconds) * kFrameRate);
    // Wake measures from this frame how late a clip that is still being made has become.
    voice.requestedAtFrame = clock_;
    // A ready clip starts here, before the next block. One still being made is kept as waiting,
    // and a ready clip without frames is refused.
    if (!Wake(voice)) return 0;
    voices_.push_back(std::move(voice));
    return voices_.back().id;
}

void AudioMixer::Stop(VoiceId id) {
    std::lock_guard lock(mutex_);
    // The voice stays in the list to fade out; erasing it here would cut the wave off with a
    // click.
    if (AudioVoice* voice = FindVoice(id)) voice->releasing = true;
}

void AudioMixer::SetPaused(VoiceId id, bool paused) {
    std::lock_guard lock(mutex_);
    AudioVoice* voice = FindVoice(id);
    // Pausing fades out and resuming fades back in, both from wherever the gain stands.
    if (voice) voice->paused = paused;
}

void AudioMixer::SetGain(VoiceId id, float gain) {
    std::lock_guard lock(mutex_);
    if (AudioVoice* voice = FindVoice(id)) voice->request.gain = ClampGain(gain);
}

void AudioMixer::SetPitch(VoiceId id, float pitch) {
    std::lock_guard lock(mutex_);
    if (AudioVoice* voice = FindVoice(id)) voice->request.pitch = ClampPitch(pitch);
}

void AudioMixer::SetLoop(VoiceId id, bool loop) {
    std::lock_guard lock(mutex_);
    if (AudioVoice* voice = FindVoice(id)) voice->request.loop = loop;
}

VoiceState AudioMixer::State(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const AudioVoice* voice = FindVoice(id);
    // A releasing voice may still be fading, but to the game it is over from the moment of the
    // stop or steal.
    if (!voice || voice->releasing) return VoiceState::Finished;
    if (voice->paused) return VoiceState::Paused;
    return voice->waiting ? VoiceState::Waiting : VoiceState::Playing;
}

float AudioMixer::Time(VoiceId id) const {
    std::lock_guard lock(mutex_);
    const AudioVoice* voice = FindVoice(id);
    return voice ? static_cast<float>(voice->position / kFrameRate) : 0.0f;
}

void AudioMixer::SetTime(VoiceId id, float seconds) {
    std::lock_guard lock(mutex_);
    AudioVoice* voice = FindVoice(id);
    if (!voice) return;
    // While the clip is pending this uses its promised length. The inner max keeps the upper bound
    // from falling below 0 for an empty clip.
    double last = std::max(0, voice->request.clip->Frames() - 1);
    voice->position = std::clamp(static_cast<double>(seconds) * kFrameRate, 0.0, last);
    // The jump lands on an unrelated sample, so the voice fades in again from silence.
    voice->currentGain = 0.0f;
}

void AudioMixer::SetVoiceLimit(int limit) {
    std::lock_guard lock(mutex_);
    // With a limit of at least 1, a count above it means there is a voice to choose, and each pass
    // lowers the count by one, so the loop ends.
    voiceLimit_ = std::max(1, limit);
    // Over the new limit, the least important voices give way at once.
    while (CountHeld() > voiceLimit_)
        if (AudioVoice* victim = ChooseVictim()) victim->releasing = true;
}

int AudioMixer::VoiceLimit() const {
    std::lock_guard lock(mutex_);
    return voiceLimit_;
}

int AudioMixer::ActiveVoices() const {
    std::lock_guard lock(mutex_);
    return CountHeld();
}

void AudioMixer::SetBusVolume(AudioBus bus, float volume) {
    std::lock_guard lock(mutex_);
    busVolumes_[static_cast<size_t>(bus)] = ClampVolume(volume);
}

float AudioMixer::BusVolume(AudioBus bus) const {
    std::lock_guard lock(mutex_);
    return busVolumes_[static_cast<size_t>(bus)];
}

void AudioMixer::SetMasterVolume(float volume) {
    std::lock_guard lock(mutex_);
    masterVolume_ = ClampVolume(volume);
}

float AudioMixer::MasterVolume() const {
    std::lock_guard lock(mutex_);
    return masterVolume_;
}

int64_t AudioMixer::Clock() const {
    std::lock_guard lock(mutex_);
    return clock_;
}

// ---------------------------------------------------------------- voices

AudioVoice* AudioMixer::FindVoice(VoiceId id) {
    // Id 0 and the ids of voices already removed match nothing, which is why the setters quietly
    // ignore them.
    for (auto& voice : voices_)
        if (voice.id == id) return &voice;
    return nullptr;
}

const AudioVoice* AudioMixer::FindVoice(VoiceId id) const {
    for (auto& voice : voices_)
        if (voice.id == id) return &voice;
    return nullptr;
}

int AudioMixer::CountHeld() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](auto& v) { return !v.releasing; }));
}

// The least important voice: the highest priority number, then a one-shot before a loop, then
// the quietest, then the oldest.
AudioVoice* AudioMixer::ChooseVictim() {
    AudioVoice* victim = nullptr;
    for (auto& voice : voices_) {
        // Such a voice has already given up its place. Choosing it again would free nothing, and
        // the loop in SetVoiceLimit would not end.
        if (voice.releasing) continue;
        if (!victim) {
            victim = &voice;
            continue;
        }
        if (voice.request.priority != victim->request.priority) {
            if (voice.request.priority > victim->request.priority) victim = &voice;
            continue;
        }
        // Loops are music and ambience: cutting one is heard far more than losing a short effect.
        if (voice.request.loop != victim->request.loop) {
            if (!voice.request.loop) victim = &voice;
            continue;
        }
        float gain = TargetGain(voice);
        float victimGain = TargetGain(*victim);
        // Gains of 0.50 and 0.53 count as equal, so the older voice goes; with 0.50 and 0.60 the
        // quieter one goes.
        if (std::fabs(gain - victimGain) > kGainTieTolerance) {
            if (gain < victimGain) victim = &voice;
        } else if (voice.sequence < victim->sequence) {
            victim = &voice;
        }
    }
    return victim;
}

bool AudioMixer::MakeRoomFor(const VoiceRequest& request) {
    // Only held voices count, so the list can be longer than the limit while stolen voices fade
    // out.
    if (CountHeld() < voiceLimit_) return true;
    AudioVoice* victim = ChooseVictim();
    // A new sound never pushes out one that matters more than itself.
    if (!victim || victim->request.priority < request.priority) return false;
    // Equal priority is enough to steal: a request of priority 5 replaces a victim of 5 or 6, but
    // not one of 4.
    victim->releasing = true;
    return true;
}

float AudioMixer::TargetGain(const AudioVoice& voice) const {
    if (voice.releasing) return 0.0f;
    return voice.request.gain * busVolumes_[static_cast<size_t>(voice.request.bus)] * masterVolume_;
}

bool AudioMixer::Wake(AudioVoice& voice) const {
    if (!voice.waiting) return true;
    const AudioClip& clip = *voice.request.clip;
    if (!clip.IsReady()) return true;
    int64_t lateness = clock_ - voice.requestedAtFrame;
    // The limit is 0.25 s, or 11025 frames: an effect 11025 frames late still starts, one 11026
    // late is dropped. Loops and longer clips are exempt.
    if (IsShortEffect(voice.request) && lateness > kMaxEffectLatenessSeconds * kFrameRate) return false;
    // Must come before the voice starts, since MixVoice reads a frame without checking that there
    // is one.
    if (clip.Frames() == 0) return false;
    voice.waiting = false;
    // A clip heard from its start keeps its own attack; one started part way in fades in.
    voice.currentGain = voice.position > 0.0 ? 0.0f : TargetGain(voice);
    return true;
}

// ---------------------------------------------------------------- the output's side

bool AudioMixer::MixVoice(AudioVoice& voice, std::span<float> stereo) {
    if (!Wake(voice)) return false;
    if (voice.waiting) return true;
    const bool fadingOut = voice.releasing || voice.paused;
    // A fully faded pause costs no mixing and keeps its position. If the voice was stopped
    // meanwhile, it ends here.
    if (voice.paused && voice.currentGain <= 0.0f) return !voice.releasing;
    const AudioClip& clip = *voice.request.clip;
    const int frames = clip.Frames();
    const double step = voice.request.pitch;
    const float target = fadingOut ? 0.0f : TargetGain(voice);
    // The ramp is a fixed step per frame, not a fixed time: a gain change of 1.0 takes about 441
    // frames, or about 221 when fading out, and smaller changes finish sooner.
    const float ramp = 1.0f / ((fadingOut ? kStopFadeSeconds : kGainRampSeconds) * kAudioSampleRate);
    for (size_t out = 0; out + 1 < stereo.size(); out += 2) {
        float& gain = voice.currentGain;
        gain = gain < target ? std::min(target, gain + ramp) : std::max(target, gain - ramp);
        if (fadingOut && gain <= 0.0f) return !voice.releasing; // a paused voice holds its place
        // The position is fractional because the pitch is the step: at pitch 1.5 the voice reads
        // 0, 1.5, 3, and 1.5 is halfway between frames 1 and 2.
        int index = static_cast<int>(voice.position);
        float fraction = static_cast<float>(voice.position - index);
        // Across a loop's end the last frame blends into the first, so the seam has no step.
        int next = index + 1 < frames ? index + 1 : (voice.request.loop ? 0 : -1);
        for (int channel = 0; channel < kAudioOutputChannels; ++channel) {
            float a = clip.Sample(index, channel);
            float b = next >= 0 ? clip.Sample(next, channel) : 0.0f;
            stereo[out + channel] += (a + (b - a) * fraction) * gain;
        }
        voice.position += step;
        if (voice.position >= frames) {
            if (!voice.request.loop) return false;
            // Keeps the overshoot so that the loop stays in time: in a clip of 1000 frames, 1000.5
            // becomes 0.5.
            voice.position = std::fmod(voice.position, static_cast<double>(frames));
        }
    }
    return true;
}

bool AudioMixer::AdvanceVoice(AudioVoice& voice, int64_t frames) {
    if (!Wake(voice)) return false;
    // Nothing is heard here, so a stopped voice ends without a fade.
    if (voice.releasing) return false;
    if (voice.waiting || voice.paused) return true;
    const double length = voice.request.clip->Frames();
    voice.position += static_cast<double>(frames) * voice.request.pitch;
    if (voice.position < length) return true;
    if (!voice.request.loop) return false;
    // One advance can pass several loop ends: in a loop of 1000 frames, position 900 plus 735
    // frames at pitch 2 is 2370, which wraps to 370.
    voice.position = std::fmod(voice.position, length);
    return true;
}

void AudioMixer::RemoveEnded() {
    size_t index = 0;
    // ended_ matches voices_ by index, so the list must not change between filling the flags and
    // this call.
    std::erase_if(voices_, [&](const AudioVoice&) { return ended_[index++]; });
}

void AudioMixer::Mix(std::span<float> stereo) {
    std::lock_guard lock(mutex_);
    std::fill(stereo.begin(), stereo.end(), 0.0f);
    ended_.assign(voices_.size(), false);
    for (size_t i = 0; i < voices_.size(); ++i)
        ended_[i] = !MixVoice(voices_[i], stereo);
    RemoveEnded();
    // The limiter works on the sum of the voices, so it has to run after the last one is mixed.
    limiter_.Process(stereo);
    clock_ += static_cast<int64_t>(stereo.size() / kAudioOutputChannels);
}

void AudioMixer::Advance(double seconds) {
    std::lock_guard lock(mutex_);
    // Carries the part of a frame that does not fit: 1/144 s is 306.25 frames, so 306 are advanced
    // and 0.25 is added to the next call. Without it the clock would fall behind.
    double exact = std::max(0.0, seconds) * kFrameRate + advanceRemainder_;
    auto frames = static_cast<int64_t>(exact);
    advanceRemainder_ = exact - static_cast<double>(frames);
    ended_.assign(voices_.size(), false);
    for (size_t i = 0; i < voices_.size(); ++i)
        ended_[i] = !AdvanceVoice(voices_[i], frames);
    RemoveEnded();
    clock_ += frames;
}

} // namespace engine
