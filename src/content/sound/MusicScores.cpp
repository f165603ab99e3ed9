// The music: the menu's, the portal room's between chapters, and one loop for each land, each
// with its own key, tempo and lead so that a new land is heard before it is seen.
#include "content/kit/sound/Instruments.h"
#include "content/kit/sound/SampleSounds.h"
#include "content/sound/SoundCatalogue.h"
#include "content/sound/SoundShapes.h"

#include <sstream>

namespace rw::sound {

using namespace engine::synth;

namespace {

// A melody written as "E5:3 G5:1 r:2 C6:4": note and length in steps, one after another; "r" rests.
std::vector<ScoreNote> Melody(const char* text, float velocity = 0.9f) {
    std::vector<ScoreNote> notes;
    std::istringstream words(text);
    std::string word;
    float step = 0.0f;
    while (words >> word) {
        size_t colon = word.find(':');
        std::string name = word.substr(0, colon);
        float steps = colon == std::string::npos ? 1.0f : std::stof(word.substr(colon + 1));
        if (name != "r") notes.push_back({step, steps, NoteNumber(name), velocity});
        step += steps;
    }
    return notes;
}

SoundRecipe PluckLead() {
    // A bouncy plucked square for bright lands.
    return {.tones = {{.waveform = Waveform::Square,
                       .pulseWidth = 0.3f,
                       .frequency = 440.0f,
                       .envelope = {0.003f, 0.18f, 0.25f, 0.12f},
                       .filter = {FilterMode::LowPass, 2500.0f, 0.2f, 1.0f, {0.002f, 0.15f, 0.0f, 0.1f}}}}};
}

SoundRecipe FluteLead() {
    // A breathy triangle with slow vibrato for cold and wide places.
    Tone body{.waveform = Waveform::Triangle,
              .frequency = 440.0f,
              .vibratoHz = 5.0f,
              .vibratoSemitones = 0.12f,
              .envelope = {0.04f, 0.2f, 0.7f, 0.2f}};
    Tone breath = Burst(FilterMode::BandPass, 2000.0f, {0.03f, 0.2f, 0.3f, 0.15f}, 0.12f);
    return {.tones = {body, breath}};
}

SoundRecipe BrassLead() {
    // A growling saw whose filter opens on each note: heat and pressure.
    return {.tones = {{.waveform = Waveform::Saw,
                       .frequency = 440.0f,
                       .vibratoHz = 5.5f,
                       .vibratoSemitones = 0.1f,
                       .envelope = {0.02f, 0.2f, 0.6f, 0.12f},
                       .filter = {FilterMode::LowPass, 900.0f, 0.35f, 1.5f, {0.03f, 0.25f, 0.2f, 0.1f}},
                       .drive = 0.25f}}};
}

SoundRecipe Marimba() {
    // A wooden mallet for the desert and the swamp.
    return {.tones = {{.frequency = 440.0f,
                       .fmRatio = 4.0f,
                       .fmIndex = 1.2f,
                       .fmDecaySeconds = 0.05f,
                       .envelope = {0.002f, 0.25f, 0.0f, 0.1f}}}};
}

SoundRecipe Tom() {
    // A low drum for the desert's and the lava's heavier beats.
    return {.tones = {Sweep(Waveform::Sine, 160.0f, 90.0f, 0.12f, Pluck(0.22f), 1.0f),
                      Burst(FilterMode::LowPass, 900.0f, Pluck(0.05f), 0.3f)},
            .gate = 0.05f};
}

Score Base(float tempo, std::vector<std::string> chords) {
    Score score;
    score.tempo = tempo;
    score.bars = static_cast<int>(chords.size());
    score.chords = std::move(chords);
    score.pad = {WarmPad(), 0.2f, 0.0f, 0.5f};
    score.bass = {RoundBass(), 0.5f, 0.0f, 0.05f};
    score.reverb = {0.3f, 0.55f, 0.5f};
    return score;
}

void Drums(Score& score, const char* kick, const char* snare, const char* hat, const char* clap) {
    score.drums.kick = {{KickDrum(), 0.8f, 0.0f, 0.05f}, kick};
    score.drums.snare = {{SnareDrum(), 0.42f, 0.1f, 0.2f}, snare};
    score.drums.hat = {{HiHat(), 0.28f, -0.3f, 0.05f}, hat};
    score.drums.clap = {{Clap(), 0.3f, 0.2f, 0.3f}, clap};
}

void Lead(Score& score, SoundRecipe instrument, float level, const char* melody) {
    score.lead = {std::move(instrument), level, 0.15f, 0.25f};
    score.melody = Melody(melody);
    // A dotted-eighth echo sits in the groove at any tempo.
    score.leadDelay = {60.0f / score.tempo * 0.75f, 0.3f, 0.22f};
}

Score PortalMusic() {
    // Between chapters: a floating, expectant loop with no kick, so the room feels like a pause.
    Score score = Base(84.0f, {"Dm7", "Bbmaj7", "Fmaj7", "C"});
    score.pad.level = 0.28f;
    score.bassPattern = "R-------5-------";
    score.bass.level = 0.35f;
    Drums(score, "................", "................", "..o...o...o...o.", "................");
    Lead(score, BellLead(), 0.3f,
         "r:4 A5:2 F5:2 D6:4 C6:4 r:4 A5:2 D5:2 F5:4 E5:4 r:4 C6:2 A5:2 G5:4 F5:4 r:4 E5:2 G5:2 C6:8");
    score.reverb = {0.45f, 0.75f, 0.5f};
    return score;
}

Score MeadowMusic() {
    // The green island: sunny, bouncy, major.
    Score score = Base(116.0f, {"C", "G", "Am", "F", "C", "G", "F", "G"});
    score.bassPattern = "R...R.5.R...5.8.";
    Drums(score, "x.....x.x.......", "....x.......x...", "x.x.x.x.x.x.x.xo", "................");
    Lead(score, PluckLead(), 0.33f,
         "G5:2 E5:2 G5:2 C6:2 B5:4 G5:4 A5:2 G5:2 E5:2 C5:2 D5:4 r:4 "
         "E5:2 F5:2 G5:2 A5:2 C6:4 A5:4 G5:2 F5:2 E5:2 D5:2 C5:4 r:4 "
         "G5:2 E5:2 G5:2 C6:2 D6:4 B5:4 A5:2 C6:2 A5:2 F5:2 G5:4 r:4 "
         "A5:2 G5:2 F5:2 E5:2 D5:4 G5:4 B5:2 A5:2 B5:2 D6:2 C6:8");
    return score;
}

Score DesertMusic() {
    // The desert: a swaying minor groove with a wooden lead and hand drums.
    Score score = Base(100.0f, {"Em", "F", "Em", "Dm", "Em", "F", "G", "Em"});
    score.bassPattern = "R..R..5.R..R..3.";
    Drums(score, "x.....x...x.....", "................", "..x...x...x...x.", "....x.......x...");
    score.drums.snare = {{Tom(), 0.45f, -0.2f, 0.15f}, "......x.......xx"};
    Lead(score, Marimba(), 0.4f,
         "E5:1 F5:1 G#5:2 A5:2 G#5:2 F5:4 E5:4 F5:1 E5:1 D5:2 E5:2 F5:2 E5:8 "
         "B5:2 A5:2 G#5:2 F5:2 E5:4 F5:4 D5:2 E5:2 F5:2 D5:2 E5:8 "
         "E5:1 F5:1 G#5:2 B5:2 C6:2 B5:4 A5:4 G5:2 F5:2 G5:2 A5:2 B5:8 "
         "C6:2 B5:2 A5:2 G#5:2 A5:4 F5:4 E5:8 r:8");
    return score;
}

Score IceMusic() {
    // The ice fields: airy and glittering, a flute over a light, half-time beat.
    Score score = Base(96.0f, {"Am", "Fmaj7", "C", "G", "Am", "Fmaj7", "Dm7", "Esus4"});
    score.pad.level = 0.26f;
    score.bassPattern = "R.......R...5...";
    Drums(score, "x.........x.....", "........x.......", "x.o.x.o.x.o.x.o.", "................");
    Lead(score, FluteLead(), 0.34f,
         "E5:4 A5:4 B5:2 C6:2 B5:4 A5:8 G5:4 E5:4 C5:4 E5:4 G5:8 D5:4 E5:4 "
         "A5:4 B5:4 C6:2 D6:2 E6:4 D6:8 C6:4 B5:4 A5:4 G5:4 F5:4 E5:8 r:4 "
         "A5:4 C6:4 B5:4 E5:4");
    score.reverb = {0.4f, 0.75f, 0.4f};
    return score;
}

Score SwampMusic() {
    // The swamp: a sly, bouncing minor tune with a croaking bass.
    Score score = Base(108.0f, {"Dm", "A7", "Dm", "Gm", "Dm", "A7", "Bb", "A7"});
    score.bassPattern = "R.5.R.5.R.5.8.5.";
    score.bass.level = 0.55f;
    Drums(score, "x.......x.......", "....x.......x...", "..x...x...x...x.", "............x...");
    Lead(score, Marimba(), 0.38f,
         "D5:2 F5:2 A5:2 F5:2 E5:2 C#5:2 A4:4 D5:2 F5:2 A5:2 D6:2 C#6:4 A5:4 "
         "D6:2 A5:2 F5:2 D5:2 G5:2 A#5:2 D6:4 E5:2 G5:2 A5:2 C#6:2 A5:8 "
         "D5:2 F5:2 A5:2 F5:2 E5:2 C#5:2 A4:4 F5:2 A5:2 A#5:2 D6:2 C#6:4 E6:4 "
         "D6:2 C6:2 A#5:2 A5:2 G5:2 F5:2 E5:4 C#5:2 E5:2 A5:4 r:8");
    return score;
}

Score LavaMusic() {
    // The lava lands: fast and driving, a growling lead over heavy drums.
    Score score = Base(128.0f, {"Em", "C", "D", "Bm", "Em", "C", "Am", "B7"});
    score.bassPattern = "R.R.R.R.R.R.5.8.";
    score.bass.level = 0.55f;
    Drums(score, "x...x...x...x..x", "....x.......x...", "x.xxx.xxx.xxx.xx", "............x.x.");
    score.drums.clap = {{Tom(), 0.4f, 0.25f, 0.15f}, "..........x.x.x."};
    Lead(score, BrassLead(), 0.3f,
         "E5:2 r:2 E5:2 G5:2 B5:4 A5:2 G5:2 E5:2 r:2 E5:2 G5:2 A5:4 G5:2 F#5:2 "
         "D5:2 r:2 D5:2 F#5:2 A5:4 G5:2 F#5:2 B4:2 D5:2 F#5:2 B5:2 A5:4 F#5:4 "
         "E5:2 r:2 E5:2 G5:2 B5:4 C6:2 B5:2 C6:2 B5:2 G5:2 E5:2 G5:4 E5:4 "
         "A5:2 G5:2 E5:2 C5:2 E5:4 A5:4 B5:4 D#5:4 F#5:4 B4:4");
    return score;
}

} // namespace

std::vector<NamedScore> MusicScores() {
    return {
        {"music_menu", MenuLoop()},      {"music_portal", PortalMusic()}, {"music_meadow", MeadowMusic()},
        {"music_desert", DesertMusic()}, {"music_ice", IceMusic()},       {"music_swamp", SwampMusic()},
        {"music_lava", LavaMusic()},
    };
}

} // namespace rw::sound
