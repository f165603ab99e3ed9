// The world's sound system.
#include "engine/audio/AudioSystem.h"

#include "engine/audio/AudioDevice.h"

namespace engine {

AudioSystem::AudioSystem(World&) : silent_(!AudioDevice::Open()) {
    if (!silent_) AudioDevice::Attach(&mixer_);
}

AudioSystem::~AudioSystem() {
    if (!silent_) AudioDevice::Detach(&mixer_);
}

void AudioSystem::Tick(FrameStage stage, const FrameTime& time) {
    // Sound goes on at time scale 0 (a paused game still clicks), so it follows real time.
    if (silent_ && stage == FrameStage::Update) mixer_.Advance(time.unscaledDeltaTime);
}

} // namespace engine
