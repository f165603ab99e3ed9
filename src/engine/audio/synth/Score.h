// The score of a music loop, as plain data: tempo and bars, a chord per bar played by a pad, a
// bass line that follows the chords, a drum pattern (kick, snare, hat, clap) and a melody.
#pragma once
#include "engine/audio/synth/SoundRecipe.h"

#include <string>
#include <vector>

namespace engine::synth {

// A melody note: where it starts and how long it lasts in steps, and its MIDI number (60 is C4).
struct ScoreNote {
    float step = 0.0f;
    float steps = 1.0f;
    int note = 60;
    float velocity = 1.0f;
};

// One instrument's place in the mix.
struct ScorePart {
    SoundRecipe instrument;
    float level = 0.5f;
    float pan = 0.0f; // -1 left .. 1 right
    float reverbSend = 0.15f;
};

// A drum over one bar, repeated: one character per step, 'x' a hit, 'o' a soft hit, '.' silence.
struct DrumLine {
    ScorePart part;
    std::string pattern;
};

struct DrumPattern {
    DrumLine kick;
    DrumLine snare;
    DrumLine hat;
    DrumLine clap;
};

struct Score {
    float tempo = 110.0f; // beats per minute
    int beatsPerBar = 4;
    int stepsPerBeat = 4;
    int bars = 4;

    // One chord name per bar, repeated when shorter than the score: "C", "Am", "F#m7", "Gsus4", ...
    std::vector<std::string> chords;
    int chordOctave = 4;
    ScorePart pad;

    // Over one bar, repeated, following the bar's chord: 'R' root, '3' third, '5' fifth, '8' the root
    // an octave up, '-' holds the note before, '.' silence.
    std::string bassPattern;
    int bassOctave = 2;
    ScorePart bass;

    DrumPattern drums;

    std::vector<ScoreNote> melody;
    ScorePart lead;
    DelaySpec leadDelay;

    ReverbSpec reverb{0.3f, 0.6f, 0.5f};
    float volume = 1.0f;
};

} // namespace engine::synth
