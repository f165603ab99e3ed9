// The battle's sounds: pick-ups, portals, the countdown's warning, and the heroes' and enemies'
// voices. Those heard many times a second (orbs, swings, deaths) stay short and soft so that a
// horde blends instead of clattering.
#include "content/characters/CharacterSounds.h"
#include "content/kit/sound/SampleSounds.h"
#include "content/sound/SoundCatalogue.h"
#include "content/sound/SoundShapes.h"

namespace rw::sound {

using namespace engine::synth;

namespace {

SoundRecipe ExperienceOrb() {
    // A tiny rising glint.
    return {.tones = {Sweep(Waveform::Sine, 1300.0f, 2100.0f, 0.05f, Pluck(0.07f, 0.04f), 0.8f),
                      Sweep(Waveform::Triangle, 2600.0f, 4200.0f, 0.05f, Pluck(0.04f), 0.25f)},
            .gate = 0.05f,
            .volume = 0.45f};
}

SoundRecipe PowerUp() {
    // A bright upward sweep with a chord on top: something good just happened.
    Tone rise = Sweep(Waveform::Square, 330.0f, 1320.0f, 0.3f, {0.005f, 0.35f, 0.0f, 0.1f}, 0.4f);
    rise.vibratoHz = 12.0f;
    rise.vibratoSemitones = 0.3f;
    return {.tones = {rise, Bell("E6", 0.25f, 0.2f, 0.45f), Bell("B6", 0.25f, 0.2f, 0.35f)},
            .gate = 0.3f,
            .volume = 0.9f,
            .reverb = {0.2f, 0.5f, 0.5f}};
}

SoundRecipe PortalEnter() {
    // A deep whoosh that rises into a shimmering chord as the squad is pulled through.
    Tone whoosh = Burst(FilterMode::BandPass, 300.0f, {0.25f, 0.5f, 0.0f, 0.3f}, 1.0f, 0.0f, 3.0f, 0.6f);
    whoosh.filter.envelope = {0.6f, 0.4f, 0.0f, 0.3f};
    Tone hum = Sweep(Waveform::Saw, 80.0f, 320.0f, 0.8f, {0.2f, 0.6f, 0.0f, 0.3f}, 0.35f);
    hum.filter = {FilterMode::LowPass, 600.0f, 0.3f};
    return {.tones = {whoosh, hum, Bell("C6", 0.6f, 0.3f, 0.35f), Bell("G6", 0.65f, 0.3f, 0.3f)},
            .gate = 0.8f,
            .reverb = {0.35f, 0.7f, 0.4f}};
}

SoundRecipe CriticalBeep() {
    // A clear two-tone alarm: urgent without being harsh, repeated every second or so.
    return {.tones = {Note(Waveform::Square, "A5", 0.0f, 0.07f, {0.002f, 0.05f, 0.6f, 0.03f}, 0.45f),
                      Note(Waveform::Square, "E5", 0.1f, 0.07f, {0.002f, 0.05f, 0.6f, 0.03f}, 0.45f)},
            .volume = 0.7f};
}

SoundRecipe HeroJoin() {
    // A cheerful hop up a fifth, with a puff of air as the hero lands.
    return {.tones = {Note(Waveform::Square, "C5", 0.0f, 0.05f, Pluck(0.08f), 0.5f),
                      Note(Waveform::Square, "G5", 0.07f, 0.1f, {0.002f, 0.15f, 0.3f, 0.15f}, 0.5f),
                      Burst(FilterMode::LowPass, 1200.0f, Pluck(0.12f), 0.4f, 0.0f, 1.0f)},
            .volume = 0.8f,
            .reverb = {0.15f, 0.4f, 0.5f}};
}

SoundRecipe HeroDie() {
    // A sad falling slide: the player must notice a hero is gone.
    Tone slide = Sweep(Waveform::Triangle, 660.0f, 160.0f, 0.45f, {0.005f, 0.5f, 0.0f, 0.1f}, 0.8f);
    slide.vibratoHz = 7.0f;
    slide.vibratoSemitones = 0.5f;
    return {.tones = {slide, Burst(FilterMode::LowPass, 900.0f, Pluck(0.2f), 0.5f)}, .gate = 0.45f, .volume = 0.85f};
}

SoundRecipe EnemyDie() {
    // A soft pop and puff: heard dozens of times a minute.
    return {.tones = {Sweep(Waveform::Sine, 420.0f, 90.0f, 0.09f, Pluck(0.1f), 0.9f),
                      Burst(FilterMode::LowPass, 2200.0f, Pluck(0.08f), 0.5f, 0.0f, -1.0f)},
            .gate = 0.08f,
            .volume = 0.5f};
}

SoundRecipe Swing(float centreHz, float volume) {
    // A blade through the air: band-passed noise sweeping up.
    return {.tones = {Burst(FilterMode::BandPass, centreHz, {0.02f, 0.09f, 0.0f, 0.03f}, 1.0f, 0.0f, 1.2f, 0.45f)},
            .gate = 0.08f,
            .volume = volume};
}

SoundRecipe Thud(float bodyHz, float volume) {
    // The landing of a blow: a low knock with a crunch.
    SoundRecipe recipe = Hit();
    recipe.tones[0].frequency = bodyHz;
    recipe.volume = volume;
    return recipe;
}

SoundRecipe MushroomSpin() {
    // The big spinning attack: a whirring saw that rises and falls twice.
    Tone whirl = Sweep(Waveform::Saw, 180.0f, 360.0f, 0.0f, {0.02f, 0.5f, 0.6f, 0.15f}, 0.4f);
    whirl.vibratoHz = 6.0f;
    whirl.vibratoSemitones = 4.0f;
    whirl.filter = {FilterMode::LowPass, 1400.0f, 0.4f};
    Tone air = Burst(FilterMode::BandPass, 1200.0f, {0.03f, 0.5f, 0.5f, 0.15f}, 0.5f, 0.0f, 0.0f, 0.4f);
    air.vibratoHz = 6.0f;
    return {.tones = {whirl, air}, .gate = 0.5f, .volume = 0.8f};
}

SoundRecipe Spawn(float fromHz, float toHz, Waveform waveform, float volume) {
    // A creature appears: a short bubbling glide.
    Tone glide = Sweep(waveform, fromHz, toHz, 0.15f, {0.01f, 0.16f, 0.0f, 0.05f}, 0.6f);
    glide.vibratoHz = 25.0f;
    glide.vibratoSemitones = 1.0f;
    glide.filter = {FilterMode::LowPass, 2000.0f, 0.2f};
    return {.tones = {glide}, .gate = 0.15f, .volume = volume};
}

SoundRecipe DogAttack() {
    // A growling snap: rough low buzz into a bite.
    Tone growl = Sweep(Waveform::Saw, 110.0f, 150.0f, 0.12f, {0.01f, 0.12f, 0.0f, 0.04f}, 0.6f);
    growl.vibratoHz = 30.0f;
    growl.vibratoSemitones = 1.5f;
    growl.filter = {FilterMode::LowPass, 900.0f, 0.3f};
    growl.drive = 0.4f;
    return {.tones = {growl, Burst(FilterMode::BandPass, 2500.0f, Pluck(0.03f), 0.6f, 0.11f)},
            .gate = 0.12f,
            .volume = 0.55f};
}

SoundRecipe EyeAttack() {
    // An eerie charging tone: a sine with wide wobble, rising.
    Tone charge = Sweep(Waveform::Sine, 300.0f, 900.0f, 0.2f, {0.04f, 0.2f, 0.0f, 0.05f}, 0.7f);
    charge.fmRatio = 1.5f;
    charge.fmIndex = 1.2f;
    return {.tones = {charge}, .gate = 0.2f, .volume = 0.5f};
}

SoundRecipe Zap(float fromHz, float toHz, float volume) {
    // A magical bolt: a bright FM chirp.
    Tone chirp = Sweep(Waveform::Sine, fromHz, toHz, 0.12f, Pluck(0.14f), 0.8f);
    chirp.fmRatio = 2.0f;
    chirp.fmIndex = 3.0f;
    chirp.fmDecaySeconds = 0.1f;
    return {.tones = {chirp}, .gate = 0.1f, .volume = volume, .reverb = {0.1f, 0.3f, 0.5f}};
}

SoundRecipe SkeletonAttack() {
    // Rattling bones behind a swing: dry clicks over a short whoosh.
    SoundRecipe recipe = Swing(1100.0f, 0.45f);
    for (int i = 0; i < 3; ++i)
        recipe.tones.push_back(
            Sweep(Waveform::Triangle, 900.0f, 700.0f, 0.01f, Pluck(0.02f), 0.5f, 0.025f * static_cast<float>(i)));
    return recipe;
}

SoundRecipe BowShot() {
    // A taut twang and a whistle of flight.
    return {.tones = {Sweep(Waveform::Triangle, 260.0f, 200.0f, 0.05f, Pluck(0.09f), 0.7f),
                      Burst(FilterMode::BandPass, 3000.0f, {0.005f, 0.12f, 0.0f, 0.04f}, 0.4f, 0.02f, -0.6f, 0.5f)},
            .gate = 0.06f,
            .volume = 0.55f};
}

SoundRecipe HealChime() {
    // Soft rising bells: health coming back.
    return {.tones = {Bell("A5", 0.0f, 0.06f, 0.4f), Bell("C#6", 0.07f, 0.06f, 0.4f), Bell("E6", 0.14f, 0.15f, 0.4f)},
            .volume = 0.6f,
            .reverb = {0.25f, 0.5f, 0.5f}};
}

SoundRecipe BoxBreak() {
    // Splintering wood: a knock and a crackle.
    return {.tones = {Sweep(Waveform::Triangle, 300.0f, 120.0f, 0.06f, Pluck(0.08f), 0.8f),
                      Burst(FilterMode::BandPass, 1800.0f, Pluck(0.15f), 0.7f, 0.01f, -0.5f, 0.4f)},
            .gate = 0.08f,
            .volume = 0.75f};
}

} // namespace

std::vector<NamedRecipe> BattleSounds() {
    std::vector<NamedRecipe> sounds = {
        {"exp_orb", ExperienceOrb()},
        {"gold_coin", CoinPickup()},
        {"power_up", PowerUp()},
        {"portal_enter", PortalEnter()},
        {"critical_beep", CriticalBeep()},
        {"level_up", LevelUpJingle()},
        {"hero_join", HeroJoin()},
        {"hero_die", HeroDie()},
        {"hero_hurt", Thud(240.0f, 0.5f)},
        {"enemy_die", EnemyDie()},
        {"melee_swing", Swing(1400.0f, 0.45f)},
        {"melee_thud", Thud(190.0f, 0.5f)},
        {"mushroom_spin", MushroomSpin()},
        {"dog_spawn", Spawn(200.0f, 320.0f, Waveform::Saw, 0.4f)},
        {"dog_attack", DogAttack()},
        {"dog_attack_end", Thud(150.0f, 0.5f)},
        {"eye_spawn", Spawn(500.0f, 260.0f, Waveform::Sine, 0.4f)},
        {"enemy_spawn", Spawn(320.0f, 200.0f, Waveform::Triangle, 0.35f)},
        {"skeleton_attack", SkeletonAttack()},
        {"eye_attack", EyeAttack()},
        {"eye_attack_end", Zap(900.0f, 300.0f, 0.45f)},
        {"bow_shot", BowShot()},
        {"magic_bolt", Zap(600.0f, 1500.0f, 0.5f)},
        {"heal_chime", HealChime()},
        {"BoxAppear", Spawn(260.0f, 520.0f, Waveform::Triangle, 0.45f)},
        {"BoxHit", Thud(280.0f, 0.5f)},
        {"BoxBreak", BoxBreak()},
    };
    // The heroes' own voices, made beside their figures, join the set under their clip names.
    for (auto& [name, recipe] : characterSounds()) {
        bool known = std::any_of(sounds.begin(), sounds.end(), [&](const NamedRecipe& s) { return s.name == name; });
        if (!known) sounds.push_back({name, recipe});
    }
    return sounds;
}

} // namespace rw::sound
