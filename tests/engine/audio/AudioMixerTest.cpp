// The mixer: a horde of voices never clips, the voice limit holds and steals the right voice,
// loops and stops are click-free, and clips still being made start late or not at all.
#include "engine/audio/AudioMixer.h"
#include "content/kit/sound/SampleSounds.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/synth/ClipBaker.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace engine;

namespace {

constexpr float kTwoPi = 2.0f * std::numbers::pi_v<float>;

// A mono sine of whole cycles, so that as a loop its last frame runs straight into its first.
AudioClipPtr SineClip(float hz, int cycles, float amplitude = 0.5f) {
    int frames = static_cast<int>(std::lround(cycles * kAudioSampleRate / hz));
    std::vector<float> samples(static_cast<size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[i] = amplitude * std::sin(kTwoPi * static_cast<float>(cycles) * i / static_cast<float>(frames));
    return std::make_shared<AudioClip>("sine", 1, std::move(samples));
}

AudioClipPtr ConstantClip(float seconds, float value = 0.5f) {
    return std::make_shared<AudioClip>("constant", 1,
                                       std::vector<float>(static_cast<size_t>(seconds * kAudioSampleRate), value));
}

std::vector<float> MixFor(AudioMixer& mixer, float seconds) {
    std::vector<float> out(static_cast<size_t>(seconds * kAudioSampleRate) * 2);
    // In device-sized blocks, as the output thread asks for them.
    constexpr size_t kBlock = 1024 * 2;
    for (size_t at = 0; at < out.size(); at += kBlock)
        mixer.Mix(std::span<float>(out).subspan(at, std::min(kBlock, out.size() - at)));
    return out;
}

float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples)
        peak = std::max(peak, std::fabs(s));
    return peak;
}

float LargestStep(const std::vector<float>& stereo) {
    float step = 0.0f;
    for (size_t i = 2; i < stereo.size(); ++i)
        step = std::max(step, std::fabs(stereo[i] - stereo[i - 2]));
    return step;
}

} // namespace

TEST(AudioMixerTest, SixtyFourHitsAtOnceStayBelowFullScale) {
    AudioMixer mixer;
    mixer.SetVoiceLimit(64);
    AudioClipPtr hit = synth::ClipBaker::BakeNow("hit", rw::sound::Hit());
    for (int i = 0; i < 64; ++i)
        ASSERT_NE(mixer.Play({hit}), 0u);
    EXPECT_EQ(mixer.ActiveVoices(), 64);
    std::vector<float> out = MixFor(mixer, hit->Length() + 0.01f);
    EXPECT_LT(Peak(out), 1.0f);
    EXPECT_GT(Peak(out), 0.8f); // turned down, not silenced
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(AudioMixerTest, OneVoiceOnlyLosesTheHeadroom) {
    AudioMixer mixer;
    mixer.Play({SineClip(441.0f, 441)});
    std::vector<float> out = MixFor(mixer, 0.5f);
    EXPECT_NEAR(Peak(out), 0.5f * MasterLimiter::kHeadroom, 0.01f);
    // Both channels hear a mono clip.
    EXPECT_FLOAT_EQ(out[1000], out[1001]);
}

TEST(AudioMixerTest, VoiceLimitStealsTheOldestOfEqualsAndSparesLoops) {
    AudioMixer mixer;
    mixer.SetVoiceLimit(8);
    AudioClipPtr clip = ConstantClip(1.0f);
    // The oldest of all, but a loop: a horde of hits must not cut the music.
    VoiceId music = mixer.Play({.clip = clip, .loop = true});
    std::vector<VoiceId> voices;
    for (int i = 0; i < 20; ++i)
        voices.push_back(mixer.Play({clip}));
    EXPECT_EQ(mixer.ActiveVoices(), 8);
    EXPECT_EQ(mixer.State(music), VoiceState::Playing);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(mixer.State(voices[i]) == VoiceState::Playing, i >= 13) << i;
}

TEST(AudioMixerTest, VoiceLimitStealsTheQuietestAndSparesTheImportant) {
    AudioMixer mixer;
    mixer.SetVoiceLimit(3);
    AudioClipPtr clip = ConstantClip(1.0f);
    VoiceId music = mixer.Play({.clip = clip, .bus = AudioBus::Music, .loop = true, .priority = 0});
    VoiceId quiet = mixer.Play({.clip = clip, .gain = 0.2f});
    VoiceId loud = mixer.Play({.clip = clip, .gain = 1.0f});
    VoiceId newcomer = mixer.Play({.clip = clip});
    EXPECT_EQ(mixer.State(quiet), VoiceState::Finished);
    EXPECT_EQ(mixer.State(music), VoiceState::Playing);
    EXPECT_EQ(mixer.State(loud), VoiceState::Playing);
    EXPECT_EQ(mixer.State(newcomer), VoiceState::Playing);
    // Only less important sounds remain to give way; a least important one is turned away instead.
    mixer.Stop(loud);
    mixer.Play({.clip = clip, .priority = 10});
    EXPECT_EQ(mixer.Play({.clip = clip, .priority = 200}), 0u);
    EXPECT_EQ(mixer.State(music), VoiceState::Playing);
    EXPECT_EQ(mixer.ActiveVoices(), 3);
}

TEST(AudioMixerTest, LoopsJoinAndPausesAndStopsFadeWithoutAClick) {
    AudioMixer mixer;
    // An odd pitch puts the read position between frames as it wraps around the loop's end.
    constexpr float kPitch = 1.37f;
    AudioClipPtr loop = SineClip(441.0f, 10); // 1000 frames: the seam is crossed many times
    VoiceId voice = mixer.Play({.clip = loop, .pitch = kPitch, .loop = true});
    // A sine's largest step between frames, after the headroom; a seam or a cut would jump far more.
    const float sineStep = 0.5f * MasterLimiter::kHeadroom * kTwoPi * 441.0f * kPitch / kAudioSampleRate;
    auto checkSmooth = [&](const char* what, float seconds) {
        SCOPED_TRACE(what);
        std::vector<float> out = MixFor(mixer, seconds);
        EXPECT_LT(LargestStep(out), sineStep * 1.05f);
        return out;
    };
    EXPECT_GT(Peak(checkSmooth("looping", 0.5f)), 0.29f);
    mixer.SetPaused(voice, true);
    EXPECT_EQ(checkSmooth("pausing", 0.02f).back(), 0.0f);
    EXPECT_EQ(mixer.State(voice), VoiceState::Paused);
    mixer.SetPaused(voice, false);
    EXPECT_GT(Peak(checkSmooth("resuming", 0.05f)), 0.29f);
    mixer.Stop(voice);
    EXPECT_EQ(checkSmooth("stopping", 0.02f).back(), 0.0f);
    EXPECT_EQ(mixer.ActiveVoices(), 0);
}

TEST(AudioMixerTest, BusAndMasterVolumesScaleTheirVoices) {
    AudioMixer mixer;
    mixer.Play({.clip = ConstantClip(1.0f, 0.4f), .bus = AudioBus::Music});
    mixer.SetBusVolume(AudioBus::Effects, 0.0f); // effects off: the music still plays
    mixer.SetMasterVolume(0.5f);
    std::vector<float> out = MixFor(mixer, 0.1f);
    EXPECT_NEAR(out.back(), 0.4f * 0.5f * MasterLimiter::kHeadroom, 1e-4);
    mixer.SetBusVolume(AudioBus::Music, 0.0f);
    EXPECT_NEAR(MixFor(mixer, 0.1f).back(), 0.0f, 1e-6);
    EXPECT_EQ(mixer.ActiveVoices(), 1); // turned down, still running
}

TEST(AudioMixerTest, AClipStillBeingMadeStartsWhenReadyOrIsSkippedWhenLate) {
    struct Case {
        const char* what;
        float seconds;
        bool loop;
        float readyAfter;
        bool plays;
    };
    for (Case c :
         {Case{"effect a little late", 0.5f, false, 0.1f, true}, Case{"effect too late", 0.5f, false, 0.5f, false},
          Case{"music however late", 0.5f, true, 2.0f, true},
          Case{"long sound however late", 6.0f, false, 2.0f, true}}) {
        SCOPED_TRACE(c.what);
        AudioMixer mixer;
        auto clip = AudioClip::Pending("pending", 1, static_cast<int>(c.seconds * kAudioSampleRate));
        VoiceId voice = mixer.Play({.clip = clip, .loop = c.loop});
        mixer.Advance(c.readyAfter);
        EXPECT_EQ(mixer.State(voice), VoiceState::Waiting);
        clip->Fill(std::vector<float>(static_cast<size_t>(c.seconds * kAudioSampleRate), 0.5f));
        mixer.Advance(0.01);
        EXPECT_EQ(mixer.State(voice), c.plays ? VoiceState::Playing : VoiceState::Finished);
        // Once woken it plays from its start.
        if (c.plays) {
            EXPECT_NEAR(mixer.Time(voice), 0.01f, 1e-3);
        }
    }
}
