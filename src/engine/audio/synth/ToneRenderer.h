// Renders one tone of a recipe: oscillator with sweep, vibrato and FM, through its envelope,
// filter and drive. The result is dry and unnormalised; RecipeRenderer lays tones together.
#pragma once
#include "engine/audio/synth/SoundRecipe.h"

#include <cstdint>
#include <span>

namespace engine::synth {

class ToneRenderer {
public:
    // `transpose` multiplies every frequency; `holdSeconds` is used when the tone has no hold of its own.
    ToneRenderer(const Tone& tone, float transpose, float holdSeconds, uint32_t noiseSeed);
    // Seconds from the tone's start to the end of its release.
    float Length() const;
    // Adds the tone, times `gain`, into `out` starting at frame `offset`.
    void AddInto(std::span<float> out, int64_t offset, float gain) const;

private:
    float FrequencyAt(float t) const;

    Tone tone_;
    float transpose_;
    float hold_;
    uint32_t noiseSeed_;
};

} // namespace engine::synth
