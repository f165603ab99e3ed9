// Renders a score into a stereo loop that joins its own start: every note's release and every
// echo that rings past the end is folded back over the beginning, as it sounds when the loop repeats.
#pragma once
#include "engine/audio/synth/Score.h"

#include <vector>

namespace engine::synth {

class ScoreRenderer {
public:
    // Where the loop peaks: music sits under the effects.
    static constexpr float kMusicPeak = 0.6f;

    // Interleaved stereo frames, exactly one loop long.
    static std::vector<float> Render(const Score& score);
    static int LoopFrames(const Score& score);
};

} // namespace engine::synth
