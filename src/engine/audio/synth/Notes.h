// Note and chord names for scores: "A4" is MIDI 69 (440 Hz), "Am7" a minor seventh on A.
#pragma once
#include <string_view>
#include <vector>

namespace engine::synth {

inline constexpr float kConcertPitchHz = 440.0f;
inline constexpr int kConcertPitchNote = 69;

// "C4" is 60; sharps "#" and flats "b" follow the letter; throws std::invalid_argument on a bad name.
int NoteNumber(std::string_view name);
float NoteFrequency(float note);

struct Chord {
    int root = 0;               // pitch class, 0 is C
    std::vector<int> intervals; // semitones above the root, the root's 0 first
};

// "C", "Am", "G7", "Fmaj7", "Dm7", "Esus4", "Bdim", ...; throws std::invalid_argument on a bad name.
Chord ParseChord(std::string_view name);

} // namespace engine::synth
