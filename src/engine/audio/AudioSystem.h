// The world's sound: owns the mixer, attaches it to the device when there is one, and otherwise
// runs it silent on the frame clock, so that sources still play for their clips' length. Holds
// the master, music and effects volumes and the voice limit.
#pragma once
#include "engine/audio/AudioMixer.h"
#include "engine/scene/World.h"

namespace engine {

class AudioSystem final : public WorldSystem {
public:
    explicit AudioSystem(World& world);
    ~AudioSystem() override;
    AudioSystem(const AudioSystem&) = delete;
    AudioSystem& operator=(const AudioSystem&) = delete;

    // True when no device plays: voices then advance with the frame's real time.
    bool IsSilent() const { return silent_; }
    AudioMixer& Mixer() { return mixer_; }

    void SetMasterVolume(float volume) { mixer_.SetMasterVolume(volume); }
    float MasterVolume() const { return mixer_.MasterVolume(); }
    void SetBusVolume(AudioBus bus, float volume) { mixer_.SetBusVolume(bus, volume); }
    float BusVolume(AudioBus bus) const { return mixer_.BusVolume(bus); }
    void SetVoiceLimit(int limit) { mixer_.SetVoiceLimit(limit); }
    int VoiceLimit() const { return mixer_.VoiceLimit(); }

    void Tick(FrameStage stage, const FrameTime& time) override;

private:
    AudioMixer mixer_;
    bool silent_;
};

} // namespace engine
