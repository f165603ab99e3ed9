// A full battle's sound as the real output records it: a child process opens the sound device
// with the disk driver, plays a land's music and ambient under a horde of effects in real time,
// turns the sliders down and then switches the sound off; the recording must be neither silent
// nor clipped, and each slider step must be heard.
#include "content/sound/AudioRig.h"
#include "content/sound/SoundCatalogue.h"
#include "core/events/EventManager.h"
#include "core/events/PortalArgs.h"
#include "core/presentation/AudioManager.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/synth/ClipBaker.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <span>
#include <thread>
#include <unistd.h>

using namespace rw;

namespace {

constexpr float kPhaseSeconds = 1.5f;
constexpr int kPhases = 3; // full volume, sliders at 0.2, switched off
constexpr int kFramesPerPhase = 90;
constexpr float kFrame = kPhaseSeconds / kFramesPerPhase;
constexpr int16_t kInt16Max = 32767;

constexpr const char* kRecordingVariable = "RW_SOUND_RECORDING";

// The child runs the test afresh, so the parent hands it the file's name through the environment.
std::filesystem::path RecordingPath() {
    if (const char* named = std::getenv(kRecordingVariable)) return named;
    std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("rw_sound_recording_" + std::to_string(::getpid()) + ".raw");
    ::setenv(kRecordingVariable, file.c_str(), 1);
    return file;
}

void SetPhase(int phase) {
    if (phase == 1) {
        EventManager::InvokeEvent(EventTypes::ChangeMusicVolume, FloatArgs(0.2f));
        EventManager::InvokeEvent(EventTypes::ChangeSoundVolume, FloatArgs(0.2f));
    } else if (phase == 2) {
        EventManager::InvokeEvent(EventTypes::ChangeMusicOn, BoolArgs(false));
        EventManager::InvokeEvent(EventTypes::ChangeSoundOn, BoolArgs(false));
    }
}

// Runs in the child: the game's audio through the disk driver for three phases of real time.
[[noreturn]] void RecordBattle(const std::filesystem::path& file) {
    ::setenv("SDL_AUDIODRIVER", "disk", 1);
    ::setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
    engine::AudioDevice::SetEnabled(true);
    // Every clip is made before the device opens, so that the recording starts with the battle.
    rw::sound::PrepareGameSounds();
    engine::synth::ClipBaker::Shared().WaitUntilIdle();
    engine::Host host;
    host.assetDir = engine::FindAssetDir();
    engine::World world(host);
    AudioManager* audio = nullptr;
    world.RegisterScene("Battle", [&](engine::Scene&) { audio = &content::BuildAudioManager(); });
    world.LoadSceneNow("Battle");
    if (world.Get<engine::AudioSystem>().IsSilent()) std::_Exit(2);
    EventManager::InvokeEvent(EventTypes::Portal, PortalArgs(MapType::Yellow, 0.0f));
    const char* volley[] = {"enemy_die", "melee_swing", "melee_thud", "exp_orb", "dog_attack"};
    auto start = std::chrono::steady_clock::now();
    for (int frame = 0; frame < kPhases * kFramesPerPhase; ++frame) {
        if (frame % kFramesPerPhase == 0) SetPhase(frame / kFramesPerPhase);
        for (const char* clip : volley)
            audio->PlaySoundEffect(clip);
        world.Step(kFrame);
        std::this_thread::sleep_until(start + std::chrono::duration<double>(kFrame * (frame + 1)));
    }
    std::_Exit(0);
}

std::vector<int16_t> ReadRecording(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::vector<char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<int16_t> samples(bytes.size() / sizeof(int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(int16_t));
    return samples;
}

float Rms(std::span<const int16_t> samples) {
    double sum = 0.0;
    for (int16_t s : samples)
        sum += static_cast<double>(s) * s;
    return samples.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

} // namespace

TEST(SoundRecordingJourney, AFullBattleRecordedFromTheDeviceIsAudibleUnclippedAndFollowsTheSliders) {
#if defined(__SANITIZE_ADDRESS__)
    // The recording runs against the wall clock, which a sanitized build cannot keep up with; the
    // release build runs it (scripts/test).
    GTEST_SKIP() << "real-time recording: checked in the release build";
#endif
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    std::filesystem::path file = RecordingPath();
    EXPECT_EXIT(RecordBattle(file), ::testing::ExitedWithCode(0), "");
    std::vector<int16_t> samples = ReadRecording(file);
    std::filesystem::remove(file);
    ::unsetenv(kRecordingVariable);
    size_t phase = static_cast<size_t>(kPhaseSeconds * engine::kAudioSampleRate) * 2;
    // The disk device writes at its own real-time pace and may fall behind on a loaded machine; the
    // third phase's middle starts at three quarters of the recording.
    ASSERT_GE(samples.size(), phase * kPhases * 4 / 5);

    // Each phase's middle half, away from the slider steps' glide and the device's buffering.
    auto middle = [&](size_t index) {
        size_t from = std::min(phase * index + phase / 4, samples.size());
        return std::span<const int16_t>(samples).subspan(from, std::min(phase / 2, samples.size() - from));
    };
    float loud = Rms(middle(0));
    float turnedDown = Rms(middle(1));
    float off = Rms(middle(2));
    EXPECT_GT(loud, 0.03f * kInt16Max);
    // Sliders at 0.2 would give a fifth of the loudness, but the limiter holds the full-volume phase
    // down by more when a loaded machine bunches the volley's frames: half is clearly turned down.
    EXPECT_LT(turnedDown, loud * 0.5f);
    EXPECT_GT(turnedDown, 0.0f);
    EXPECT_LT(off, 10.0f);
    int clipped = 0;
    for (int16_t s : samples)
        if (s >= kInt16Max || s <= -kInt16Max) ++clipped;
    EXPECT_EQ(clipped, 0);
}
