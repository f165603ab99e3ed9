// Recipes of the characters' sounds. A horde plays them often, so they are short, soft-edged and
// low enough never to sting.
#include "content/characters/CharacterSounds.h"

namespace rw {

using engine::synth::FilterMode;
using engine::synth::SoundRecipe;
using engine::synth::Tone;
using engine::synth::Waveform;

namespace {

// A filtered noise whoosh: a weapon cutting the air.
SoundRecipe Swing(float cutoff) {
    // The filter has an envelope of its own, with the same attack and release as the loudness, so
    // the band moves while the noise swells and fades. A lower cutoff sounds heavier: 900 for the
    // skeleton, 3200 for the archer's volley.
    Tone air{.waveform = Waveform::Noise,
             .envelope = {0.02f, 0.12f, 0.0f, 0.05f},
             .filter = {FilterMode::BandPass, cutoff, 0.5f, 1.2f, {0.02f, 0.1f, 0.0f, 0.05f}},
             .gain = 0.6f};
    return {.tones = {air}, .gate = 0.1f, .volume = 0.7f};
}

// A sharp growl-and-snap: a bite or a claw.
SoundRecipe Snap(float pitch) {
    // The pitch drops to 0.6 of its start, 260 to 156 Hz for the dog. The low-pass stays at 1400
    // Hz whatever the pitch, so a high call such as 2100 comes out muted, not shrill.
    Tone growl{.waveform = Waveform::Saw,
               .frequency = pitch,
               .sweepTo = pitch * 0.6f,
               .envelope = {0.005f, 0.09f, 0.0f, 0.04f},
               .filter = {FilterMode::LowPass, 1400.0f, 0.4f},
               .drive = 0.35f,
               .gain = 0.5f};
    // Comes 0.05 s after the growl and sits above 2500 Hz, clear of the growl's low-pass, so the
    // snap is heard as a separate sound.
    Tone click{.waveform = Waveform::Noise,
               .envelope = {0.001f, 0.03f, 0.0f, 0.02f},
               .filter = {FilterMode::HighPass, 2500.0f, 0.2f},
               .gain = 0.4f,
               .start = 0.05f};
    return {.tones = {growl, click}, .gate = 0.08f, .volume = 0.6f};
}

// A rising shimmer: something arriving on the field.
SoundRecipe Arrival(float from, float to, float volume) {
    // The sweep takes 0.25 s against a gate of 0.2, so the pitch is still climbing when the note
    // is released. An end at twice the start is an octave, as in 392 to 784.
    Tone rise{.waveform = Waveform::Triangle,
              .frequency = from,
              .sweepTo = to,
              .sweepSeconds = 0.25f,
              .envelope = {0.02f, 0.2f, 0.0f, 0.1f},
              .gain = 0.5f};
    return {.tones = {rise}, .gate = 0.2f, .volume = volume, .reverb = {.mix = 0.15f, .size = 0.3f}};
}

// A falling pop with a puff: a character falls.
SoundRecipe Fall(float pitch, float volume) {
    // Ends at 0.3 of the starting pitch: 440 falls to 132 Hz for a hero, 220 to 66 for an enemy.
    // The low-pass takes the edge off the square wave.
    Tone drop{.waveform = Waveform::Square,
              .pulseWidth = 0.3f,
              .frequency = pitch,
              .sweepTo = pitch * 0.3f,
              .sweepSeconds = 0.25f,
              .envelope = {0.002f, 0.25f, 0.0f, 0.08f},
              .filter = {FilterMode::LowPass, 1800.0f, 0.3f},
              .gain = 0.45f};
    Tone puff{.waveform = Waveform::Noise,
              .envelope = {0.005f, 0.18f, 0.0f, 0.06f},
              .filter = {FilterMode::LowPass, 900.0f, 0.2f},
              .gain = 0.35f,
              .start = 0.06f};
    return {.tones = {drop, puff}, .gate = 0.2f, .volume = volume};
}

// A springy wobble: the mushroom's spin.
SoundRecipe Spin() {
    // The sustain of 0.3 keeps the tone sounding to the end of the gate; at 14 Hz that gives
    // between five and six wobbles in 0.4 s.
    Tone wobble{.waveform = Waveform::Triangle,
                .frequency = 330.0f,
                .vibratoHz = 14.0f,
                .vibratoSemitones = 2.0f,
                .envelope = {0.02f, 0.3f, 0.3f, 0.15f},
                .gain = 0.5f};
    return {.tones = {wobble}, .gate = 0.4f, .volume = 0.7f};
}

// A crackling hiss: a burning fuse, or a cloud of smoke spreading.
SoundRecipe Fizz(float cutoff, float seconds) {
    // The decay and the gate both use the given seconds, so the hiss sinks over its whole length
    // towards 0.2 and then fades in 0.15 s: a 0.5 s fuse lasts about 0.65 s.
    Tone hiss{.waveform = Waveform::Noise,
              .envelope = {0.01f, seconds, 0.2f, 0.15f},
              .filter = {FilterMode::HighPass, cutoff, 0.3f},
              .gain = 0.4f};
    return {.tones = {hiss}, .gate = seconds, .volume = 0.55f};
}

// A deep thump under a rumble: a bomb going off.
SoundRecipe Boom(float pitch, float volume) {
    Tone thump{.waveform = Waveform::Sine,
               .frequency = pitch,
               .sweepTo = pitch * 0.3f,
               .sweepSeconds = 0.3f,
               .envelope = {0.002f, 0.35f, 0.0f, 0.1f},
               .drive = 0.4f,
               .gain = 0.8f};
    // Its release is longer than the thump's, 0.15 s against 0.1, so the noise trails off last.
    Tone rumble{.waveform = Waveform::Noise,
                .envelope = {0.002f, 0.45f, 0.0f, 0.15f},
                .filter = {FilterMode::LowPass, 1800.0f, 0.3f},
                .gain = 0.6f};
    return {.tones = {thump, rumble}, .gate = 0.1f, .volume = volume};
}

} // namespace

// Recipes are shared: zeus_nova and snow_storm play the mushroom's Spin, so changing it changes
// all three. The keys must match the clip names in the tuning records, and if a key is listed
// twice the map silently keeps one entry.
std::map<AssetRef, SoundRecipe> characterSounds() {
    return {
        {"hero_join", Arrival(392.0f, 784.0f, 0.8f)},
        {"melee_swing", Swing(1800.0f)},
        {"mushroom_spin", Spin()},
        {"bomb_toss", Swing(1400.0f)},
        {"tnt_fuse", Fizz(3200.0f, 0.5f)},
        {"tnt_blast", Boom(80.0f, 0.9f)},
        {"smoke_toss", Swing(1100.0f)},
        {"havoc_trail", Fizz(1600.0f, 0.7f)},
        {"spear_thrust", Swing(2200.0f)},
        {"spear_sweep", Swing(1200.0f)},
        {"tank_gold", Arrival(220.0f, 660.0f, 0.8f)},
        {"hero_die", Fall(440.0f, 0.8f)},
        {"bow_shot", Swing(2600.0f)},
        {"gun_shot", Snap(900.0f)},
        {"zap", Snap(1500.0f)},
        {"heal_cast", Arrival(523.0f, 1046.0f, 0.4f)},
        {"archer_volley", Swing(3200.0f)},
        {"crossbow_rapid", Snap(700.0f)},
        {"drone_call", Arrival(300.0f, 900.0f, 0.6f)},
        {"zeus_nova", Spin()},
        {"heal_wave", Arrival(659.0f, 1318.0f, 0.9f)},
        {"drum_roll", Snap(160.0f)},
        {"grawly_roar", Fall(180.0f, 0.7f)},
        {"fire_cast", Swing(1100.0f)},
        {"ice_cast", Snap(2100.0f)},
        {"snow_storm", Spin()},
        {"necro_cast", Snap(620.0f)},
        {"necro_raise", Arrival(147.0f, 294.0f, 0.7f)},
        {"enemy_spawn", Arrival(110.0f, 220.0f, 0.4f)},
        {"dog_attack", Snap(260.0f)},
        {"eye_attack", Snap(520.0f)},
        {"skeleton_attack", Swing(900.0f)},
        {"enemy_die", Fall(220.0f, 0.5f)},
    };
}

} // namespace rw
