// The one sample format that every clip and the mixer share, so that no clip is ever resampled.
#pragma once

namespace engine {

// Frames per second of every clip and of the output device.
inline constexpr int kAudioSampleRate = 44100;
// The device mixes in stereo; clips may be mono or stereo.
inline constexpr int kAudioOutputChannels = 2;

} // namespace engine
