// Small named pieces that the game's effect recipes are built from: a pitched blip that sweeps,
// a filtered burst of noise, a note by name, and an FM bell.
#pragma once
#include "engine/audio/synth/Notes.h"
#include "engine/audio/synth/SoundRecipe.h"

namespace rw::sound {

// A short envelope: an instant attack, a fall to silence over `decay` seconds.
inline engine::synth::Adsr Pluck(float decay, float release = 0.03f) {
    return {0.001f, decay, 0.0f, release};
}

// A pitched tone gliding from `fromHz` to `toHz` over `seconds`.
inline engine::synth::Tone Sweep(engine::synth::Waveform waveform, float fromHz, float toHz, float seconds,
                                 engine::synth::Adsr envelope, float gain = 1.0f, float start = 0.0f) {
    return {.waveform = waveform,
            .frequency = fromHz,
            .sweepTo = toHz,
            .sweepSeconds = seconds,
            .envelope = envelope,
            .gain = gain,
            .start = start};
}

// Noise through a filter whose cutoff may open or close with its own envelope.
inline engine::synth::Tone Burst(engine::synth::FilterMode mode, float cutoffHz, engine::synth::Adsr envelope,
                                 float gain = 1.0f, float start = 0.0f, float envelopeOctaves = 0.0f,
                                 float resonance = 0.3f) {
    return {.waveform = engine::synth::Waveform::Noise,
            .envelope = envelope,
            .filter = {mode, cutoffHz, resonance, envelopeOctaves, {0.001f, envelope.decay, 0.0f, envelope.release}},
            .gain = gain,
            .start = start};
}

// A named note ("E5") held for `hold` seconds from `start`.
inline engine::synth::Tone Note(engine::synth::Waveform waveform, const char* name, float start, float hold,
                                engine::synth::Adsr envelope, float gain = 0.7f) {
    return {.waveform = waveform,
            .pulseWidth = 0.3f,
            .frequency = engine::synth::NoteFrequency(static_cast<float>(engine::synth::NoteNumber(name))),
            .envelope = envelope,
            .filter = {engine::synth::FilterMode::LowPass, 6000.0f, 0.1f},
            .gain = gain,
            .start = start,
            .hold = hold};
}

// A bright FM bell on a named note: rewards and pick-ups shine with it.
inline engine::synth::Tone Bell(const char* name, float start, float hold, float gain = 0.6f) {
    return {.frequency = engine::synth::NoteFrequency(static_cast<float>(engine::synth::NoteNumber(name))),
            .fmRatio = 3.5f,
            .fmIndex = 2.0f,
            .fmDecaySeconds = 0.2f,
            .envelope = {0.002f, 0.25f, 0.3f, 0.3f},
            .gain = gain,
            .start = start,
            .hold = hold};
}

} // namespace rw::sound
