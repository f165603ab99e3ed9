// The audio manager as a scene holds it: the manager with its four sources (music and ambient
// loops, one-shot effects, and the dynamic source), configured from the audio tuning.
#pragma once

namespace rw {
class AudioManager;
}

namespace content {

// Builds the manager in the current world's scene and makes sure the sound set is being made.
rw::AudioManager& BuildAudioManager();

} // namespace content
