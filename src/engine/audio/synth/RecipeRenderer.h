// Turns a sound recipe into samples: its tones laid out in time, then delay and reverb, trimmed
// of trailing silence and levelled so that every effect of the kit peaks alike, below full scale.
#pragma once
#include "engine/audio/synth/SoundRecipe.h"

#include <span>
#include <vector>

namespace engine::synth {

class RecipeRenderer {
public:
    // Where a recipe at volume 1 peaks: loud, with headroom left for the mixer.
    static constexpr float kEffectPeak = 0.8f;
    // Instruments are written at this pitch and transposed to each note.
    static constexpr float kInstrumentReferenceNote = 69.0f; // A4

    // The finished effect, mono.
    static std::vector<float> Render(const SoundRecipe& recipe);
    // The length Render plans for before it trims: the promise of a clip made in the background.
    static int PlannedFrames(const SoundRecipe& recipe);
    // One note of an instrument, dry and unlevelled: tones transposed from A4 to `note`, held `holdSeconds`.
    static void AddNote(const SoundRecipe& instrument, float note, float holdSeconds, float gain, std::span<float> out,
                        int64_t offset);
    // Seconds from a note's start to the end of its last release.
    static float NoteLength(const SoundRecipe& instrument, float holdSeconds);
};

} // namespace engine::synth
