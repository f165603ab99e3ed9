// The skill sounds: a whoosh of flame, a blade's ring, a crackling strike, a falling thud, a soft
// boom, a bright zip and a rushing gust.
#include "content/skills/SkillSounds.h"

namespace rw::sound {

namespace {

using namespace engine::synth;

// Turns a skill's sound name into a synthesizer recipe. Seven small functions each describe one
// sound as one or two tones with a gate time and a volume, and a constant table pairs them with
// their names. Both public functions walk that table, so a new sound needs a function and a table
// entry and nothing else here. Recipes are built anew on each request, and no state is kept
// between calls.
SoundRecipe Flame() {
    Tone roar{.waveform = Waveform::Noise,
              .envelope = {0.04f, 0.25f, 0.3f, 0.25f},
              .filter = {FilterMode::BandPass, 900.0f, 0.3f, 1.2f, {0.05f, 0.3f, 0.2f, 0.2f}},
              .gain = 0.8f};
    return {.tones = {roar}, .gate = 0.35f, .volume = 0.55f};
}

SoundRecipe Blade() {
    // The ring falls from 2200 to 1800 and gives no sweep time, so the time comes from Tone's
    // default, as do the other fields left unnamed in these initializers.
    Tone ring{.waveform = Waveform::Triangle,
              .frequency = 2200.0f,
              .sweepTo = 1800.0f,
              .envelope = {0.001f, 0.08f, 0.0f, 0.06f},
              .gain = 0.5f};
    Tone swish{.waveform = Waveform::Noise,
               .envelope = {0.005f, 0.05f, 0.0f, 0.03f},
               .filter = {FilterMode::HighPass, 3500.0f, 0.2f},
               .gain = 0.4f};
    return {.tones = {ring, swish}, .gate = 0.06f, .volume = 0.45f};
}

SoundRecipe Lightning() {
    Tone crack{.waveform = Waveform::Noise,
               .envelope = {0.001f, 0.12f, 0.0f, 0.08f},
               .filter = {FilterMode::HighPass, 1800.0f, 0.3f},
               .drive = 0.5f,
               .gain = 0.8f};
    // The zap drops from 1500 to 200 within 0.15 seconds, under a noise crack that has its low end
    // filtered away. This recipe and Nova are the two that add reverb.
    Tone zap{.waveform = Waveform::Saw,
             .frequency = 1500.0f,
             .sweepTo = 200.0f,
             .sweepSeconds = 0.15f,
             .envelope = {0.001f, 0.15f, 0.0f, 0.05f},
             .filter = {FilterMode::LowPass, 5000.0f, 0.3f},
             .gain = 0.45f};
    return {.tones = {crack, zap}, .gate = 0.12f, .volume = 0.6f, .reverb = {0.2f, 0.5f, 0.5f}};
}

SoundRecipe Meteor() {
    // No waveform or gain is named, so Tone's defaults decide both; changing those defaults would
    // alter this thud and also Nova's boom.
    Tone thud{.frequency = 120.0f,
              .sweepTo = 40.0f,
              .sweepSeconds = 0.25f,
              .envelope = {0.002f, 0.3f, 0.0f, 0.1f},
              .drive = 0.5f};
    Tone rubble{.waveform = Waveform::Noise,
                .envelope = {0.002f, 0.2f, 0.0f, 0.1f},
                .filter = {FilterMode::LowPass, 1200.0f, 0.3f},
                .gain = 0.7f};
    return {.tones = {thud, rubble}, .gate = 0.2f, .volume = 0.7f};
}

SoundRecipe Nova() {
    Tone boom{.frequency = 90.0f, .sweepTo = 45.0f, .envelope = {0.005f, 0.35f, 0.0f, 0.2f}, .drive = 0.3f};
    // Frequency modulation gives the metallic edge: a ratio of 2 puts the modulator at 1320 over
    // the 660 carrier, and its effect fades within 0.3 seconds.
    Tone shimmer{.frequency = 660.0f,
                 .fmRatio = 2.0f,
                 .fmIndex = 2.0f,
                 .fmDecaySeconds = 0.3f,
                 .envelope = {0.01f, 0.3f, 0.0f, 0.2f},
                 .gain = 0.35f};
    return {.tones = {boom, shimmer}, .gate = 0.25f, .volume = 0.6f, .reverb = {0.25f, 0.6f, 0.4f}};
}

SoundRecipe Shot() {
    // The pitch rises, from 700 to 1600 in 0.08 seconds, where the other sweeps in this group
    // fall. That keeps a shot easy to tell apart in a busy mix.
    Tone zip{.waveform = Waveform::Square,
             .pulseWidth = 0.3f,
             .frequency = 700.0f,
             .sweepTo = 1600.0f,
             .sweepSeconds = 0.08f,
             .envelope = {0.001f, 0.08f, 0.0f, 0.04f},
             .filter = {FilterMode::LowPass, 4000.0f, 0.2f},
             .gain = 0.5f};
    return {.tones = {zip}, .gate = 0.07f, .volume = 0.4f};
}

SoundRecipe Tornado() {
    Tone gust{.waveform = Waveform::Noise,
              .envelope = {0.12f, 0.3f, 0.4f, 0.35f},
              .filter = {FilterMode::BandPass, 600.0f, 0.6f, 1.5f, {0.2f, 0.4f, 0.3f, 0.3f}},
              .gain = 0.8f};
    return {.tones = {gust}, .gate = 0.45f, .volume = 0.5f};
}

// Holds a function and not a finished recipe, so the table can be a compile-time constant and a
// recipe is built when it is asked for.
struct SkillRecipe {
    std::string_view name;
    SoundRecipe (*make)();
};

// The names must match the tuning records' AttackSound letter for letter, and the order here is
// the order SkillSoundNames returns.
constexpr SkillRecipe kSkillRecipes[] = {
    {"SkillFire", Flame}, {"SkillBlade", Blade}, {"SkillLightning", Lightning}, {"SkillMeteor", Meteor},
    {"SkillNova", Nova},  {"SkillShot", Shot},   {"SkillTornado", Tornado},
};

} // namespace

// A linear search over seven entries with an exact, case-sensitive match. The caller gets its own
// recipe and may change it without affecting later calls.
std::optional<SoundRecipe> SkillSound(std::string_view name) {
    for (const SkillRecipe& skill : kSkillRecipes)
        if (skill.name == name) return skill.make();
    return std::nullopt;
}

// The views point at string literals in the table, so they stay valid for the whole run.
std::vector<std::string_view> SkillSoundNames() {
    std::vector<std::string_view> names;
    for (const SkillRecipe& skill : kSkillRecipes)
        names.push_back(skill.name);
    return names;
}

} // namespace rw::sound
