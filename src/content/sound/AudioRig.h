// The audio manager as a scene holds it: the manager with its four sources (music and ambient
// loops, one-shot effects, and the dynamic source), configured from the audio tuning.
#pragma once
#include "core/enums/MapType.h"

namespace rw {
class AudioManager;
}

namespace content {

// Builds the manager in the current world's scene and makes sure the sound set is being made.
rw::AudioManager& BuildAudioManager();
// For a scene that no portal leads into: its loops are authored with the land's music and ambient
// loop and play from the scene's first frame.
void PlayLandLoops(rw::AudioManager& audio, rw::MapType land);

} // namespace content
