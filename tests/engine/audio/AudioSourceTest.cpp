// Audio sources in a world with no sound device: they play silently for their clips' length,
// follow pause, pitch and loop, stop with their object, and clones start silent.
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioSystem.h"
#include "engine/platform/Haptics.h"
#include "engine/platform/Host.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Steps a real World frame by frame with the audio device switched off and checks what a source
// reports as game time passes. The fixture builds host, world, scene and speaker afresh for each
// source test; Run moves time on, and the tests then read the source itself or the mixer's count
// of active voices. Time moves in whole sixtieths, so playback positions are compared with a
// tolerance. The haptics test at the end uses a bare world and no fixture.
constexpr float kFrame = 1.0f / 60.0f;

// One channel means one sample per frame, so the sample count alone sets the length: 0.5 s needs
// half of kAudioSampleRate.
AudioClipPtr Clip(float seconds) {
    return std::make_shared<AudioClip>("clip", 1,
                                       std::vector<float>(static_cast<size_t>(seconds * kAudioSampleRate), 0.25f));
}

struct AudioSourceTest : ::testing::Test {
    Host host;
    // Declared after host, so it is destroyed first, while the host it was built on still exists.
    std::unique_ptr<World> world;
    // Owned by the speaker object, so it dangles once that object is destroyed.
    AudioSource* source = nullptr;

    void SetUp() override {
        // Comes before the world is made, so the audio system never meets an enabled device.
        AudioDevice::SetEnabled(false);
        world = std::make_unique<World>(host);
        world->RegisterScene("A", [](Scene&) {});
        world->LoadSceneNow("A");
        source = &world->CreateObject("speaker").AddComponent<AudioSource>();
    }
    void Run(float seconds) {
        // Rounds to the nearest frame because the float division can land just under a whole
        // number, and truncating would then lose a frame. 0.45 s gives 27 steps.
        for (int frames = static_cast<int>(std::lround(seconds / kFrame)); frames > 0; --frames)
            world->Step(kFrame);
    }
};

} // namespace

TEST_F(AudioSourceTest, WithNoDeviceAClipPlaysForItsLengthThenStops) {
    EXPECT_TRUE(world->Get<AudioSystem>().IsSilent());
    struct Case {
        float pitch;
        float lasts;
    };
    // Length heard is clip length over pitch: 0.5 s at pitch 2 lasts 0.25 s. Time() counts in clip
    // seconds, so after 0.2 s of that case it reads 0.4.
    for (Case c : {Case{1.0f, 0.5f}, Case{2.0f, 0.25f}, Case{0.5f, 1.0f}}) {
        SCOPED_TRACE(c.pitch);
        source->SetClip(Clip(0.5f));
        source->SetPitch(c.pitch);
        source->Play();
        Run(c.lasts - 0.05f);
        EXPECT_TRUE(source->IsPlaying());
        EXPECT_NEAR(source->Time(), (c.lasts - 0.05f) * c.pitch, 0.01f);
        Run(0.1f);
        EXPECT_FALSE(source->IsPlaying());
    }
}

TEST_F(AudioSourceTest, LoopsPlayOnAndPausedTimeStandsStill) {
    source->SetClip(Clip(0.5f));
    source->SetLoop(true);
    source->Play();
    Run(1.2f);
    EXPECT_TRUE(source->IsPlaying());
    // Two full passes of 0.5 s are taken off the 1.2 s, leaving 0.2.
    EXPECT_NEAR(source->Time(), 0.2f, 0.01f);
    source->Pause();
    EXPECT_FALSE(source->IsPlaying());
    Run(1.0f);
    EXPECT_NEAR(source->Time(), 0.2f, 0.01f);
    source->UnPause();
    // Sound follows real time, so a paused game (time scale 0) still plays it.
    world->SetTimeScale(0.0f);
    Run(0.1f);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_NEAR(source->Time(), 0.3f, 0.01f);
    source->SetLoop(false);
    // From 0.3 this would reach 0.55, past the clip's end, so with looping off the source must
    // stop.
    Run(0.25f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST_F(AudioSourceTest, OneShotsOverlapTheMainClipAndEachOther) {
    source->SetClip(Clip(0.2f));
    source->Play();
    source->PlayOneShot(Clip(1.0f), 0.5f);
    source->PlayOneShot(Clip(1.0f));
    AudioMixer& mixer = world->Get<AudioSystem>().Mixer();
    EXPECT_EQ(mixer.ActiveVoices(), 3);
    Run(0.5f);
    EXPECT_TRUE(source->IsPlaying()); // the one-shots still ring after the clip ended
    EXPECT_EQ(mixer.ActiveVoices(), 2);
    source->Play(); // replays the main clip only
    EXPECT_EQ(mixer.ActiveVoices(), 3);
    // Stop ends the main clip's voice alone; both one-shots have half a second left and keep
    // theirs.
    source->Stop();
    EXPECT_EQ(mixer.ActiveVoices(), 2);
}

TEST_F(AudioSourceTest, VolumeIsClampedAndMuteKeepsPlaying) {
    source->SetVolume(2.0f);
    EXPECT_EQ(source->Volume(), 1.0f);
    source->SetVolume(-1.0f);
    EXPECT_EQ(source->Volume(), 0.0f);
    source->SetClip(Clip(0.5f));
    source->SetMute(true);
    // The volume is still 0 from the clamp above, so the source is silent twice over, yet its
    // clock must run: 0.3 s of 0.5 s.
    source->Play();
    Run(0.3f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, DisablingStopsAndPlayOnAwakeStartsOnEnable) {
    source->SetClip(Clip(1.0f));
    source->playOnAwake = true;
    source->Play();
    source->PlayOneShot(Clip(1.0f));
    source->Owner().SetActive(false);
    EXPECT_FALSE(source->IsPlaying());
    // Checked with no step in between: disabling must drop the main voice and the one-shot at
    // once.
    EXPECT_EQ(world->Get<AudioSystem>().Mixer().ActiveVoices(), 0);
    source->Play(); // an inactive speaker stays quiet
    EXPECT_FALSE(source->IsPlaying());
    source->Owner().SetActive(true);
    EXPECT_TRUE(source->IsPlaying());
    world->Destroy(source->Owner());
    world->Step(kFrame);
    EXPECT_EQ(world->Get<AudioSystem>().Mixer().ActiveVoices(), 0);
}

TEST_F(AudioSourceTest, ACloneCopiesTheSettingsButNotWhatPlays) {
    source->SetClip(Clip(1.0f));
    source->SetVolume(0.3f);
    source->SetLoop(true);
    source->Play();
    SceneObject& copy = world->Instantiate(source->Owner());
    auto* cloned = copy.GetComponent<AudioSource>();
    ASSERT_TRUE(cloned);
    EXPECT_FALSE(cloned->IsPlaying());
    EXPECT_EQ(cloned->Volume(), 0.3f);
    EXPECT_TRUE(cloned->Loop());
    // Stopping the clone must not reach the original's voice.
    cloned->Stop();
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(AudioSourceTest, AClipStillBeingMadeCountsAsPlaying) {
    auto pending = AudioClip::Pending("late", 1, kAudioSampleRate / 2);
    source->SetClip(pending);
    source->Play();
    EXPECT_TRUE(source->IsPlaying());
    Run(0.05f);
    pending->Fill(std::vector<float>(kAudioSampleRate / 2, 0.25f));
    // 0.45 s since Play is short of the 0.5 s clip, and the next 0.2 s passes its end, whether
    // time is counted from Play or from Fill.
    Run(0.4f);
    EXPECT_TRUE(source->IsPlaying());
    Run(0.2f);
    EXPECT_FALSE(source->IsPlaying());
}

TEST(HapticsTest, PulsesCountOnlyWhileSwitchedOn) {
    Host host;
    World world(host);
    Haptics& haptics = world.Get<Haptics>();
    haptics.LightImpact();
    haptics.SetEnabled(false);
    haptics.LightImpact();
    EXPECT_FALSE(haptics.Enabled());
    haptics.SetEnabled(true);
    haptics.LightImpact();
    EXPECT_EQ(haptics.PulseCount(), 2);
}
