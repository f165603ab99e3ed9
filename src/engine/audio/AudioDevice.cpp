// The sound output on SDL's mixer library: its music hook pulls our own mix.
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioMixer.h"
#include "engine/base/Log.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <mutex>
#include <vector>

namespace engine {

namespace {

// About 23 ms at 44.1 kHz: short enough for a tap to feel immediate, long enough not to starve.
constexpr int kDeviceBufferFrames = 1024;
constexpr float kInt16FullScale = 32767.0f;

enum class DeviceState { Untried, Open, Missing };

struct DeviceGlobals {
    std::mutex openMutex;
    DeviceState state = DeviceState::Untried;
    std::atomic<bool> enabled{true};
    std::mutex mixerMutex; // held by the callback while it mixes
    AudioMixer* mixer = nullptr;
    std::vector<float> scratch;
};

DeviceGlobals& Globals() {
    static DeviceGlobals* globals = new DeviceGlobals(); // outlives the audio thread at exit
    return *globals;
}

void FillStream(void*, Uint8* stream, int bytes) {
    DeviceGlobals& g = Globals();
    auto* out = reinterpret_cast<int16_t*>(stream);
    size_t samples = static_cast<size_t>(bytes) / sizeof(int16_t);
    std::lock_guard lock(g.mixerMutex);
    if (!g.mixer) {
        std::fill(out, out + samples, int16_t{0});
        return;
    }
    g.scratch.resize(samples);
    g.mixer->Mix(g.scratch);
    for (size_t i = 0; i < samples; ++i)
        out[i] = static_cast<int16_t>(std::clamp(g.scratch[i], -1.0f, 1.0f) * kInt16FullScale);
}

// SDL's dummy output only throws the sound away in real time; silent mode does the same on the
// frame clock, which keeps headless runs repeatable.
bool AskedForNoOutput() {
    const char* driver = SDL_getenv("SDL_AUDIODRIVER");
    return driver && SDL_strcasecmp(driver, "dummy") == 0;
}

bool OpenDevice() {
    if (AskedForNoOutput()) {
        Log::Info("audio: the dummy output was asked for; the game runs silent");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Warning("no audio output ({}): the game runs silent", SDL_GetError());
        return false;
    }
    // No allowed changes: SDL converts to the device, so clips never need resampling.
    if (Mix_OpenAudioDevice(kAudioSampleRate, AUDIO_S16SYS, kAudioOutputChannels, kDeviceBufferFrames, nullptr, 0) !=
        0) {
        Log::Warning("no audio device ({}): the game runs silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_HookMusic(FillStream, nullptr);
    Log::Info("audio: {} at {} Hz", SDL_GetCurrentAudioDriver(), kAudioSampleRate);
    return true;
}

} // namespace

bool AudioDevice::Open() {
    DeviceGlobals& g = Globals();
    std::lock_guard lock(g.openMutex);
    if (g.state == DeviceState::Untried && g.enabled) g.state = OpenDevice() ? DeviceState::Open : DeviceState::Missing;
    return g.state == DeviceState::Open && g.enabled;
}

void AudioDevice::SetEnabled(bool enabled) {
    Globals().enabled = enabled;
}

void AudioDevice::Attach(AudioMixer* mixer) {
    DeviceGlobals& g = Globals();
    std::lock_guard lock(g.mixerMutex);
    g.mixer = mixer;
}

void AudioDevice::Detach(AudioMixer* mixer) {
    DeviceGlobals& g = Globals();
    std::lock_guard lock(g.mixerMutex);
    if (g.mixer == mixer) g.mixer = nullptr;
}

} // namespace engine
