// The lands' ambient loops: a bed of wind, water or fire under the music, with sparse details
// (birds, bubbles, crackles, creaking ice) placed on a slow grid so that the loop breathes.
#include "content/sound/SoundCatalogue.h"
#include "content/sound/SoundShapes.h"

namespace rw::sound {

using namespace engine::synth;

namespace {

// A slow grid: one bar is four seconds, and four bars make a loop.
constexpr float kAmbientTempo = 60.0f;
constexpr int kAmbientBars = 4;
// Ambience sits well under the music.
constexpr float kAmbientVolume = 0.45f;

SoundRecipe Wind(FilterMode mode, float cutoffHz, float resonance) {
    // Noise held across the bar, its filter swelling open and closing again like a gust: low-passed
    // for a soft breeze, band-passed for wind that whistles over sand or ice.
    Tone gust{.waveform = Waveform::Noise,
              .envelope = {1.2f, 1.0f, 0.8f, 1.5f},
              .filter = {mode, cutoffHz, resonance, 0.6f, {1.5f, 1.5f, 0.5f, 1.5f}},
              .gain = 0.6f};
    return {.tones = {gust}};
}

SoundRecipe Rumble() {
    // The deep roar of lava: dark low-passed noise.
    Tone roar{.waveform = Waveform::Noise,
              .envelope = {1.0f, 1.0f, 0.9f, 1.5f},
              .filter = {FilterMode::LowPass, 220.0f, 0.3f},
              .gain = 1.0f};
    return {.tones = {roar}};
}

SoundRecipe Chirp(float fromHz, float toHz) {
    // A bird: two quick whistles.
    return {.tones = {Sweep(Waveform::Sine, fromHz, toHz, 0.06f, Pluck(0.07f), 0.5f),
                      Sweep(Waveform::Sine, fromHz * 1.1f, toHz * 1.2f, 0.05f, Pluck(0.06f), 0.4f, 0.1f)},
            .gate = 0.06f};
}

SoundRecipe Sand() {
    // A hiss of sand blown across the dunes.
    return {.tones = {Burst(FilterMode::HighPass, 5000.0f, {0.3f, 0.6f, 0.0f, 0.3f}, 0.4f)}, .gate = 0.3f};
}

SoundRecipe Bubble() {
    // A swamp bubble: a sine that rises as it pops.
    return {.tones = {Sweep(Waveform::Sine, 180.0f, 600.0f, 0.08f, Pluck(0.09f), 0.6f)}, .gate = 0.08f};
}

SoundRecipe Crackle() {
    // A spark leaving the lava.
    return {.tones = {Burst(FilterMode::HighPass, 3000.0f, Pluck(0.01f), 0.6f),
                      Burst(FilterMode::HighPass, 4000.0f, Pluck(0.008f), 0.4f, 0.03f)},
            .gate = 0.01f};
}

SoundRecipe Creak() {
    // Ice settling: a thin glassy ping.
    return {
        .tones = {Bell("E7", 0.0f, 0.02f, 0.25f), Sweep(Waveform::Sine, 2400.0f, 1800.0f, 0.2f, Pluck(0.25f), 0.2f)},
        .gate = 0.02f};
}

SoundRecipe Frog() {
    // A croak: a buzzing low glide.
    Tone croak = Sweep(Waveform::Square, 140.0f, 110.0f, 0.12f, {0.01f, 0.12f, 0.0f, 0.04f}, 0.4f);
    croak.vibratoHz = 30.0f;
    croak.vibratoSemitones = 1.0f;
    croak.filter = {FilterMode::LowPass, 700.0f, 0.4f};
    return {.tones = {croak}, .gate = 0.12f};
}

// The ambient score: a bed held by the "pad" on one chord, details on the drum lines.
Score Bed(SoundRecipe bed, float bedLevel) {
    Score score;
    score.tempo = kAmbientTempo;
    score.bars = kAmbientBars;
    // The bed is unpitched: the chord only sets how many layers of it play.
    score.chords = {"C"};
    score.chordOctave = 4;
    score.pad = {std::move(bed), bedLevel, 0.0f, 0.3f};
    score.volume = kAmbientVolume;
    score.reverb = {0.35f, 0.7f, 0.5f};
    return score;
}

void Detail(DrumLine& line, SoundRecipe sound, float level, float pan, const char* pattern) {
    line = {{std::move(sound), level, pan, 0.4f}, pattern};
}

} // namespace

std::vector<NamedScore> AmbientLoops() {
    Score meadow = Bed(Wind(FilterMode::LowPass, 900.0f, 0.2f), 0.4f);
    Detail(meadow.drums.hat, Chirp(2600.0f, 3400.0f), 0.25f, -0.6f, "..x.........o...");
    Detail(meadow.drums.clap, Chirp(3100.0f, 2500.0f), 0.2f, 0.6f, "..........x.....");

    Score desert = Bed(Wind(FilterMode::BandPass, 1100.0f, 0.45f), 0.45f);
    Detail(desert.drums.hat, Sand(), 0.2f, 0.4f, "......x.........");

    Score ice = Bed(Wind(FilterMode::BandPass, 1600.0f, 0.6f), 0.35f);
    Detail(ice.drums.hat, Creak(), 0.25f, 0.5f, "...x.......x....");

    Score swamp = Bed(Wind(FilterMode::LowPass, 450.0f, 0.3f), 0.4f);
    Detail(swamp.drums.kick, Bubble(), 0.35f, -0.3f, ".x...x.x....x..x");
    Detail(swamp.drums.snare, Frog(), 0.3f, 0.5f, "......x.......x.");

    Score lava = Bed(Rumble(), 0.5f);
    Detail(lava.drums.hat, Crackle(), 0.3f, -0.4f, "x..x.x...xx..x..");
    Detail(lava.drums.kick, Bubble(), 0.25f, 0.3f, "....x.......x...");

    return {
        {"ambient_meadow", meadow}, {"ambient_desert", desert}, {"ambient_ice", ice},
        {"ambient_swamp", swamp},   {"ambient_lava", lava},
    };
}

} // namespace rw::sound
