// The level of an ADSR envelope at a time, for a note held for a given time.
#pragma once
#include "engine/audio/synth/SoundRecipe.h"

namespace engine::synth {

class Envelope {
public:
    Envelope(const Adsr& shape, float holdSeconds);
    // 0..1 at `t` seconds after the note began.
    float Level(float t) const;
    // When the release has faded out.
    float EndTime() const { return hold_ + shape_.release; }

private:
    float HeldLevel(float t) const;

    Adsr shape_;
    float hold_;
    float releaseFrom_;
};

} // namespace engine::synth
