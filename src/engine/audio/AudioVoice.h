// What the mixer knows of one playing sound: its clip, where it is, and how loud it should be.
#pragma once
#include "engine/audio/AudioBus.h"
#include "engine/audio/AudioClip.h"

#include <cstdint>

namespace engine {

// 0 is no voice.
using VoiceId = uint64_t;

enum class VoiceState : uint8_t { Finished, Waiting, Playing, Paused };

// How a voice is asked for.
struct VoiceRequest {
    AudioClipPtr clip;
    AudioBus bus = AudioBus::Effects;
    float gain = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    // 0 is the most important, 256 the least; the voice limit steals from the least important.
    int priority = 128;
    float startSeconds = 0.0f;
};

struct AudioVoice {
    VoiceId id = 0;
    uint64_t sequence = 0; // start order: lower is older
    VoiceRequest request;
    double position = 0.0;        // in clip frames
    int64_t requestedAtFrame = 0; // the mixer clock when it was asked for
    float currentGain = 0.0f;     // ramps toward the target to avoid clicks
    bool waiting = true;          // the clip is still being made
    bool paused = false;
    bool releasing = false; // fading out before removal; no longer counts toward the limit
};

} // namespace engine
