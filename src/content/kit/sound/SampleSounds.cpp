// The sample sounds.
#include "content/kit/sound/SampleSounds.h"

#include "content/kit/sound/Instruments.h"
#include "engine/audio/synth/Notes.h"

namespace rw::sound {

using namespace engine::synth;

// The blip drops an octave in 0.03 seconds, and the gate of 0.035 just outlasts that sweep.
SoundRecipe ButtonClick() {
    // A rounded wooden pop: a falling blip with a tick of noise for the edge.
    Tone blip{.waveform = Waveform::Triangle,
              .frequency = 1400.0f,
              .sweepTo = 700.0f,
              .sweepSeconds = 0.03f,
              .envelope = {0.001f, 0.045f, 0.0f, 0.02f}};
    Tone tick{.waveform = Waveform::Noise,
              .envelope = {0.001f, 0.006f, 0.0f, 0.004f},
              .filter = {FilterMode::BandPass, 5000.0f, 0.4f},
              .gain = 0.3f};
    return {.tones = {blip, tick}, .gate = 0.035f, .volume = 0.8f};
}

SoundRecipe CoinPickup() {
    // The two-step ring of a coin: a short note, then a brighter one a fourth up that rings out.
    auto note = [](const char* name, float start, float hold) {
        // Pitches are given by name and turned into a note number, then a frequency: with A4 at
        // 440 Hz, B5 is about 988 Hz and E6 about 1319 Hz.
        return Tone{.waveform = Waveform::Square,
                    .pulseWidth = 0.25f,
                    .frequency = NoteFrequency(static_cast<float>(NoteNumber(name))),
                    .envelope = {0.001f, 0.12f, 0.45f, 0.18f},
                    .filter = {FilterMode::LowPass, 7000.0f, 0.1f},
                    .gain = 0.8f,
                    .start = start,
                    .hold = hold};
    };
    // The first note's hold ends at 0.055 and the second starts at 0.06, so they are struck one
    // after the other rather than together.
    return {
        .tones = {note("B5", 0.0f, 0.055f), note("E6", 0.06f, 0.22f)}, .volume = 0.85f, .reverb = {0.15f, 0.3f, 0.5f}};
}

SoundRecipe Hit() {
    // A punchy thump with a crunchy burst: heard often in a fight, so short and not shrill.
    Tone thump{.frequency = 190.0f,
               .sweepTo = 55.0f,
               .sweepSeconds = 0.08f,
               .envelope = {0.001f, 0.11f, 0.0f, 0.04f},
               .drive = 0.4f};
    Tone crunch{.waveform = Waveform::Noise,
                .envelope = {0.001f, 0.07f, 0.0f, 0.03f},
                .filter = {FilterMode::LowPass, 2500.0f, 0.35f, 1.5f, {0.001f, 0.05f, 0.0f, 0.03f}},
                .drive = 0.3f,
                .gain = 0.7f};
    // The gate equals the thump's sweep time, 0.08 seconds, so a change to one usually calls for a
    // change to the other.
    return {.tones = {thump, crunch}, .gate = 0.08f};
}

SoundRecipe LevelUpJingle() {
    // A rising major arpeggio that lands on a held, shimmering top note.
    auto note = [](const char* name, float start, float hold) {
        float frequency = NoteFrequency(static_cast<float>(NoteNumber(name)));
        // Only long notes waver: a hold of 0.08 gets a vibrato rate of 0, the final 0.45 gets 6
        // Hz. The depth is set for both but has no effect at rate 0.
        return Tone{.waveform = Waveform::Square,
                    .pulseWidth = 0.35f,
                    .frequency = frequency,
                    .vibratoHz = hold > 0.2f ? 6.0f : 0.0f,
                    .vibratoSemitones = 0.15f,
                    .envelope = {0.003f, 0.1f, 0.6f, 0.2f},
                    .filter = {FilterMode::LowPass, 4500.0f, 0.2f},
                    .gain = 0.6f,
                    .start = start,
                    .hold = hold};
    };
    auto shimmer = [](const char* name, float start, float hold) {
        return Tone{.frequency = NoteFrequency(static_cast<float>(NoteNumber(name))),
                    .fmRatio = 3.0f,
                    .fmIndex = 1.5f,
                    .fmDecaySeconds = 0.3f,
                    .envelope = {0.005f, 0.3f, 0.5f, 0.4f},
                    .gain = 0.5f,
                    .start = start,
                    .hold = hold};
    };
    // The steps start 0.09 seconds apart and hold for 0.08, leaving a small gap between them. The
    // two shimmer notes share the start and hold of the top C6, so the run ends on a full C major
    // chord.
    return {.tones = {note("C5", 0.0f, 0.08f), note("E5", 0.09f, 0.08f), note("G5", 0.18f, 0.08f),
                      note("C6", 0.27f, 0.45f), shimmer("G6", 0.27f, 0.45f), shimmer("E6", 0.27f, 0.45f)},
            .delay = {0.13f, 0.3f, 0.25f},
            .reverb = {0.2f, 0.5f, 0.5f}};
}

// Everything is laid out on 16 steps to the bar: each pattern string has 16 characters, there is
// one chord per bar, and the melody fills 4 x 16 = 64 steps. At 104 beats a minute the loop lasts
// about 9.2 seconds. Changing the number of bars means changing the chords and melody as well.
Score MenuLoop() {
    Score score;
    score.tempo = 104.0f;
    score.bars = 4;
    score.chords = {"C", "Am", "F", "G"};
    score.pad = {WarmPad(), 0.22f, 0.0f, 0.5f};
    score.bassPattern = "R.....R.5...8.R.";
    score.bass = {RoundBass(), 0.5f, 0.0f, 0.05f};
    score.drums.kick = {{KickDrum(), 0.8f, 0.0f, 0.05f}, "x.......x.x....."};
    // The snare falls on steps 4 and 12, counted from 0, and the clap below doubles the second of
    // these.
    score.drums.snare = {{SnareDrum(), 0.45f, 0.1f, 0.2f}, "....x.......x..."};
    score.drums.hat = {{HiHat(), 0.3f, -0.3f, 0.05f}, "x.o.x.o.x.o.x.oo"};
    score.drums.clap = {{Clap(), 0.3f, 0.2f, 0.3f}, "............x..."};
    auto n = [](float step, float steps, const char* name) { return ScoreNote{step, steps, NoteNumber(name), 0.9f}; };
    // Each note starts on the step where the one before it ends, and the last, at 62 for 2 steps,
    // ends exactly at 64, so the tune meets its own beginning without a gap or overlap.
    score.melody = {
        n(0, 3, "E5"),  n(3, 1, "G5"),  n(4, 4, "C6"),  n(8, 2, "G5"),  n(10, 2, "E5"), n(12, 4, "D5"),
        n(16, 3, "C5"), n(19, 1, "E5"), n(20, 4, "A5"), n(24, 4, "G5"), n(28, 4, "E5"), n(32, 3, "F5"),
        n(35, 1, "A5"), n(36, 4, "C6"), n(40, 2, "A5"), n(42, 2, "F5"), n(44, 4, "E5"), n(48, 3, "D5"),
        n(51, 1, "G5"), n(52, 4, "B5"), n(56, 4, "D6"), n(60, 2, "B5"), n(62, 2, "G5"),
    };
    score.lead = {BellLead(), 0.35f, 0.15f, 0.25f};
    // The delay time is three quarters of a beat, about 0.43 seconds or three steps, so the echoes
    // land on the grid. The 104 repeats the tempo set above and has to change with it.
    score.leadDelay = {60.0f / 104.0f * 0.75f, 0.3f, 0.25f};
    score.reverb = {0.35f, 0.55f, 0.5f};
    return score;
}

} // namespace rw::sound
