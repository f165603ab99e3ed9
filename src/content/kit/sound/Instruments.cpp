// The kit's instruments, written at A4 (the synthesiser transposes them to each note).
#include "content/kit/sound/Instruments.h"

namespace rw::sound {

using namespace engine::synth;

SoundRecipe KickDrum() {
    // A sine that drops fast from a knock to a low thump, with a click of filtered noise on top.
    Tone body{.frequency = 150.0f,
              .sweepTo = 48.0f,
              .sweepSeconds = 0.09f,
              .envelope = {0.001f, 0.28f, 0.0f, 0.05f},
              .drive = 0.25f};
    Tone click{.waveform = Waveform::Noise,
               .envelope = {0.001f, 0.012f, 0.0f, 0.01f},
               .filter = {FilterMode::LowPass, 3500.0f, 0.1f},
               .gain = 0.35f};
    return {.tones = {body, click}, .gate = 0.05f};
}

SoundRecipe SnareDrum() {
    Tone shell{.waveform = Waveform::Triangle,
               .frequency = 220.0f,
               .sweepTo = 160.0f,
               .sweepSeconds = 0.05f,
               .envelope = {0.001f, 0.08f, 0.0f, 0.04f},
               .gain = 0.6f};
    Tone wires{.waveform = Waveform::Noise,
               .envelope = {0.001f, 0.16f, 0.0f, 0.06f},
               .filter = {FilterMode::BandPass, 4200.0f, 0.3f, -0.8f},
               .gain = 0.9f};
    return {.tones = {shell, wires}, .gate = 0.05f};
}

SoundRecipe HiHat() {
    Tone metal{.waveform = Waveform::Noise,
               .envelope = {0.001f, 0.045f, 0.0f, 0.02f},
               .filter = {FilterMode::HighPass, 7500.0f, 0.35f},
               .gain = 0.7f};
    return {.tones = {metal}, .gate = 0.03f};
}

SoundRecipe Clap() {
    // Three quick bursts, as several hands never meet at once, then the room's tail.
    auto burst = [](float start, float decay) {
        return Tone{.waveform = Waveform::Noise,
                    .envelope = {0.001f, decay, 0.0f, 0.02f},
                    .filter = {FilterMode::BandPass, 1500.0f, 0.45f},
                    .start = start,
                    .hold = 0.005f};
    };
    return {.tones = {burst(0.0f, 0.012f), burst(0.011f, 0.012f), burst(0.022f, 0.14f)}, .gate = 0.02f};
}

SoundRecipe WarmPad() {
    // Two detuned saws under a slow filter swell: wide and soft, out of the melody's way.
    auto saw = [](float detune) {
        return Tone{.waveform = Waveform::Saw,
                    .frequency = 440.0f * detune,
                    .vibratoHz = 0.3f,
                    .vibratoSemitones = 0.04f,
                    .envelope = {0.35f, 0.6f, 0.75f, 0.7f},
                    .filter = {FilterMode::LowPass, 900.0f, 0.15f, 0.8f, {0.5f, 1.2f, 0.4f, 0.8f}},
                    .gain = 0.5f};
    };
    return {.tones = {saw(0.996f), saw(1.004f)}};
}

SoundRecipe RoundBass() {
    Tone pulse{.waveform = Waveform::Square,
               .pulseWidth = 0.3f,
               .envelope = {0.004f, 0.18f, 0.55f, 0.06f},
               .filter = {FilterMode::LowPass, 380.0f, 0.3f, 1.6f, {0.002f, 0.12f, 0.0f, 0.06f}},
               .drive = 0.15f};
    Tone sub{.frequency = 220.0f, .envelope = {0.004f, 0.2f, 0.7f, 0.06f}, .gain = 0.6f};
    return {.tones = {pulse, sub}};
}

SoundRecipe BellLead() {
    // A light FM bell over a soft triangle: reads clearly on a phone's small speaker.
    Tone bell{.frequency = 440.0f,
              .vibratoHz = 5.0f,
              .vibratoSemitones = 0.08f,
              .fmRatio = 2.0f,
              .fmIndex = 2.2f,
              .fmDecaySeconds = 0.25f,
              .envelope = {0.004f, 0.3f, 0.35f, 0.25f}};
    Tone body{.waveform = Waveform::Triangle, .frequency = 440.0f, .envelope = {0.01f, 0.2f, 0.5f, 0.2f}, .gain = 0.4f};
    return {.tones = {bell, body}};
}

} // namespace rw::sound
