// The skills' and traps' sounds: fire, lightning, ice, storms, cannons and bombs. Big area blasts
// carry a low body and some room; repeating skills stay short.
#include "content/skills/SkillSounds.h"
#include "content/sound/SoundCatalogue.h"
#include "content/sound/SoundShapes.h"

namespace rw::sound {

using namespace engine::synth;

namespace {

SoundRecipe Explosion(float bodyHz, float decay, float volume, float room) {
    // A low thump under a roar of noise that darkens as it fades.
    Tone body = Sweep(Waveform::Sine, bodyHz, bodyHz * 0.3f, decay * 0.6f, Pluck(decay), 1.0f);
    body.drive = 0.5f;
    Tone roar = Burst(FilterMode::LowPass, 3000.0f, {0.002f, decay * 1.3f, 0.0f, 0.1f}, 0.9f, 0.0f, -1.5f, 0.2f);
    roar.drive = 0.3f;
    return {.tones = {body, roar}, .gate = 0.05f, .volume = volume, .reverb = {room, 0.6f, 0.5f}};
}

SoundRecipe Fire(float volume) {
    // A whoosh catching light, with crackles.
    SoundRecipe recipe{
        .tones = {Burst(FilterMode::BandPass, 700.0f, {0.03f, 0.35f, 0.0f, 0.1f}, 1.0f, 0.0f, 1.5f, 0.3f)},
        .gate = 0.2f,
        .volume = volume};
    for (int i = 0; i < 4; ++i)
        recipe.tones.push_back(Burst(FilterMode::HighPass, 4000.0f, Pluck(0.01f), 0.5f, 0.05f + 0.07f * i));
    return recipe;
}

SoundRecipe Lightning() {
    // A crack, then a buzzing arc.
    Tone crack = Burst(FilterMode::HighPass, 2500.0f, Pluck(0.04f), 1.0f);
    Tone arc = Sweep(Waveform::Saw, 90.0f, 70.0f, 0.3f, {0.002f, 0.3f, 0.0f, 0.05f}, 0.5f, 0.02f);
    arc.vibratoHz = 40.0f;
    arc.vibratoSemitones = 3.0f;
    arc.drive = 0.6f;
    arc.filter = {FilterMode::LowPass, 3000.0f, 0.3f};
    return {.tones = {crack, arc}, .gate = 0.25f, .volume = 0.75f, .reverb = {0.2f, 0.6f, 0.4f}};
}

SoundRecipe Spin(float fromHz, float volume) {
    // A whirling blade or wind: noise whose band wobbles.
    Tone whirl = Burst(FilterMode::BandPass, fromHz, {0.05f, 0.4f, 0.6f, 0.2f}, 1.0f, 0.0f, 0.0f, 0.6f);
    Tone hum = Sweep(Waveform::Triangle, fromHz / 6.0f, fromHz / 4.0f, 0.0f, {0.05f, 0.4f, 0.5f, 0.2f}, 0.3f);
    hum.vibratoHz = 8.0f;
    hum.vibratoSemitones = 2.0f;
    return {.tones = {whirl, hum}, .gate = 0.45f, .volume = volume};
}

SoundRecipe Launch(float fromHz, float volume) {
    // Something thrown: a short rising whoosh.
    return {.tones = {Burst(FilterMode::BandPass, fromHz, {0.01f, 0.12f, 0.0f, 0.04f}, 1.0f, 0.0f, 1.0f, 0.5f),
                      Sweep(Waveform::Triangle, fromHz / 4.0f, fromHz / 2.0f, 0.1f, Pluck(0.1f), 0.3f)},
            .gate = 0.08f,
            .volume = volume};
}

SoundRecipe Ice(float volume) {
    // Glassy shards: high bells and a brittle crackle.
    return {.tones = {Bell("E7", 0.0f, 0.03f, 0.4f), Bell("B6", 0.03f, 0.03f, 0.35f),
                      Burst(FilterMode::HighPass, 5000.0f, Pluck(0.12f), 0.6f, 0.0f, 0.0f, 0.5f)},
            .volume = volume,
            .reverb = {0.2f, 0.4f, 0.6f}};
}

SoundRecipe Nova() {
    // A ring of force: a swelling chord that bursts.
    Tone swell = Sweep(Waveform::Saw, 220.0f, 440.0f, 0.2f, {0.1f, 0.2f, 0.0f, 0.1f}, 0.4f);
    swell.filter = {FilterMode::LowPass, 800.0f, 0.4f, 2.0f, {0.15f, 0.2f, 0.0f, 0.1f}};
    SoundRecipe blast = Explosion(120.0f, 0.3f, 1.0f, 0.3f);
    for (Tone& tone : blast.tones)
        tone.start = 0.18f;
    blast.tones.push_back(swell);
    blast.volume = 0.85f;
    return blast;
}

SoundRecipe Splat(float bodyHz, float volume) {
    // Something wet lands: a low blob and a slap.
    return {.tones = {Sweep(Waveform::Sine, bodyHz, bodyHz * 0.4f, 0.1f, Pluck(0.13f), 0.9f),
                      Burst(FilterMode::LowPass, 1200.0f, Pluck(0.09f), 0.6f, 0.0f, 1.0f, 0.5f)},
            .gate = 0.08f,
            .volume = volume};
}

SoundRecipe Rain() {
    // Hail of ice: many tiny ticks over a hiss.
    SoundRecipe recipe{
        .tones = {Burst(FilterMode::HighPass, 3500.0f, {0.05f, 0.5f, 0.3f, 0.2f}, 0.5f)}, .gate = 0.5f, .volume = 0.6f};
    const float starts[] = {0.02f, 0.09f, 0.13f, 0.21f, 0.26f, 0.34f, 0.41f, 0.47f};
    for (float start : starts)
        recipe.tones.push_back(Sweep(Waveform::Sine, 3200.0f, 2400.0f, 0.02f, Pluck(0.025f), 0.4f, start));
    return recipe;
}

SoundRecipe Slam() {
    // A heavy limb strikes the ground.
    SoundRecipe recipe = Explosion(90.0f, 0.25f, 0.8f, 0.15f);
    recipe.tones.push_back(Burst(FilterMode::LowPass, 600.0f, Pluck(0.3f), 0.5f, 0.02f));
    return recipe;
}

SoundRecipe Cannon() {
    // A boom with a metallic ring.
    SoundRecipe recipe = Explosion(110.0f, 0.35f, 0.9f, 0.35f);
    recipe.tones.push_back(Sweep(Waveform::Square, 700.0f, 500.0f, 0.2f, Pluck(0.25f), 0.15f));
    return recipe;
}

} // namespace

std::vector<NamedRecipe> SkillSounds() {
    std::vector<NamedRecipe> sounds = {
        {"fire_burst", Fire(0.75f)},
        {"fireball_launch", Launch(900.0f, 0.6f)},
        {"heleson_spin", Spin(1800.0f, 0.6f)},
        {"lightning_strike", Lightning()},
        {"electric_zap", Lightning()},
        {"meteor_impact", Explosion(70.0f, 0.5f, 1.0f, 0.4f)},
        {"nova_burst", Nova()},
        {"projectile_launch", Launch(1400.0f, 0.5f)},
        {"tornado_whirl", Spin(900.0f, 0.65f)},
        {"IceRain", Rain()},
        {"ice_shatter", Ice(0.7f)},
        {"SandStorm", Spin(600.0f, 0.6f)},
        {"ShipCannon", Cannon()},
        {"BombBlast", Explosion(90.0f, 0.45f, 1.0f, 0.35f)},
        {"TentacleLash", Slam()},
        {"TurretHit", Launch(2200.0f, 0.45f)},
        {"slime_splat", Splat(260.0f, 0.6f)},
        {"mucus_splat", Splat(200.0f, 0.55f)},
    };
    // The seven squad skills' own sounds, by the names their tuning gives.
    for (std::string_view name : SkillSoundNames())
        sounds.push_back({std::string(name), *SkillSound(name)});
    return sounds;
}

} // namespace rw::sound
