// Note and chord names.
#include "engine/audio/synth/Notes.h"

#include <array>
#include <cmath>
#include <stdexcept>
#include <string>

namespace engine::synth {

namespace {

constexpr int kSemitonesPerOctave = 12;

// Reads a letter and its accidentals; returns the pitch class and how many characters it used.
int ReadPitchClass(std::string_view text, size_t& used) {
    static constexpr int kLetterClasses[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G') throw std::invalid_argument("bad note name");
    int pitch = kLetterClasses[text[0] - 'A'];
    used = 1;
    while (used < text.size() && (text[used] == '#' || text[used] == 'b')) {
        pitch += text[used] == '#' ? 1 : -1;
        ++used;
    }
    return (pitch % kSemitonesPerOctave + kSemitonesPerOctave) % kSemitonesPerOctave;
}

constexpr int kMaxChordTones = 4;

// A constant table with nothing to destroy: the background baker may still read it while the
// process's statics are torn down at exit.
struct Quality {
    std::string_view suffix;
    std::array<int, kMaxChordTones> intervals;
    int count;
};

constexpr Quality kQualities[] = {
    {"", {0, 4, 7}, 3},         {"m", {0, 3, 7}, 3},    {"7", {0, 4, 7, 10}, 4}, {"maj7", {0, 4, 7, 11}, 4},
    {"m7", {0, 3, 7, 10}, 4},   {"sus2", {0, 2, 7}, 3}, {"sus4", {0, 5, 7}, 3},  {"dim", {0, 3, 6}, 3},
    {"add9", {0, 4, 7, 14}, 4}, {"6", {0, 4, 7, 9}, 4}, {"m6", {0, 3, 7, 9}, 4},
};

} // namespace

int NoteNumber(std::string_view name) {
    static constexpr int kLetterSemitones[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G above C
    auto bad = [&] { return std::invalid_argument("bad note name '" + std::string(name) + "'"); };
    if (name.empty() || name[0] < 'A' || name[0] > 'G') throw bad();
    int semitone = kLetterSemitones[name[0] - 'A'];
    size_t used = 1;
    // Accidentals move the pitch but not the octave: Cb4 is B3, B#3 is C4.
    for (; used < name.size() && (name[used] == '#' || name[used] == 'b'); ++used)
        semitone += name[used] == '#' ? 1 : -1;
    std::string octaveText(name.substr(used));
    if (octaveText.empty() || octaveText.find_first_not_of("-0123456789") != std::string::npos) throw bad();
    return (std::stoi(octaveText) + 1) * kSemitonesPerOctave + semitone;
}

float NoteFrequency(float note) {
    return kConcertPitchHz * std::pow(2.0f, (note - kConcertPitchNote) / kSemitonesPerOctave);
}

Chord ParseChord(std::string_view name) {
    size_t used = 0;
    Chord chord;
    try {
        chord.root = ReadPitchClass(name, used);
    } catch (const std::invalid_argument&) {
        throw std::invalid_argument("bad chord name '" + std::string(name) + "'");
    }
    std::string_view suffix = name.substr(used);
    for (const Quality& quality : kQualities)
        if (quality.suffix == suffix) {
            chord.intervals.assign(quality.intervals.begin(), quality.intervals.begin() + quality.count);
            return chord;
        }
    throw std::invalid_argument("bad chord name '" + std::string(name) + "'");
}

} // namespace engine::synth
