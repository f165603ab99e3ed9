// The recipe of a synthesised sound effect, as plain data: a few tones (oscillator, pitch sweep,
// vibrato, FM, envelope, filter, drive), laid out in time, with an optional delay and reverb.
// Instruments of a score are recipes too, written at A4 and transposed to each note.
#pragma once
#include <cstdint>
#include <vector>

namespace engine::synth {

enum class Waveform : uint8_t { Sine, Square, Saw, Triangle, Noise };
enum class FilterMode : uint8_t { Off, LowPass, HighPass, BandPass };

// Attack, decay and release in seconds; sustain is a level 0..1 held while the note is held.
struct Adsr {
    float attack = 0.005f;
    float decay = 0.1f;
    float sustain = 0.7f;
    float release = 0.1f;
};

struct FilterSpec {
    FilterMode mode = FilterMode::Off;
    float cutoff = 2000.0f; // Hz
    float resonance = 0.2f; // 0 flat .. 0.95 ringing
    // The cutoff rises by this many octaves at the envelope's peak (negative falls).
    float envelopeOctaves = 0.0f;
    Adsr envelope{0.001f, 0.2f, 0.0f, 0.1f};
};

struct Tone {
    Waveform waveform = Waveform::Sine;
    float pulseWidth = 0.5f;  // of the square wave, 0..1
    float frequency = 440.0f; // Hz
    // The pitch glides (exponentially) to this over `sweepSeconds`; 0 keeps it steady.
    float sweepTo = 0.0f;
    float sweepSeconds = 0.0f; // 0 glides over the whole hold
    float vibratoHz = 0.0f;
    float vibratoSemitones = 0.0f;
    // Frequency modulation by a sine at `fmRatio` times the pitch; the index fades over `fmDecaySeconds` (0 holds it).
    float fmRatio = 0.0f;
    float fmIndex = 0.0f;
    float fmDecaySeconds = 0.0f;
    Adsr envelope;
    FilterSpec filter;
    float drive = 0.0f; // distortion 0..1
    float gain = 1.0f;
    float start = 0.0f; // seconds after the sound begins
    float hold = 0.0f;  // seconds held before the release; 0 holds for the recipe's gate
};

struct DelaySpec {
    float seconds = 0.0f; // 0 is no delay
    float feedback = 0.35f;
    float mix = 0.3f;
};

struct ReverbSpec {
    float mix = 0.0f;  // 0 is no reverb
    float size = 0.5f; // 0 small room .. 1 hall
    float damping = 0.5f;
};

struct SoundRecipe {
    std::vector<Tone> tones;
    float gate = 0.1f;   // seconds a note is held before its release
    float volume = 1.0f; // loudness against the kit's other sounds
    DelaySpec delay;
    ReverbSpec reverb;
};

} // namespace engine::synth
