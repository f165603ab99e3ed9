// The interface's sounds: a click per button class (two takes where buttons are pressed often, so
// that repeats do not drone), the carousel and popup flips, and the reward piles.
#include "content/sound/SoundCatalogue.h"
#include "content/sound/SoundShapes.h"

namespace rw::sound {

using namespace engine::synth;

namespace {

// A rounded pop whose pitch sets its character: low and woody for big buttons, high for small ones.
SoundRecipe Pop(float fromHz, float toHz, float volume) {
    return {.tones = {Sweep(Waveform::Triangle, fromHz, toHz, 0.03f, Pluck(0.045f, 0.02f)),
                      Burst(FilterMode::BandPass, fromHz * 3.5f, Pluck(0.006f, 0.004f), 0.3f)},
            .gate = 0.035f,
            .volume = volume};
}

SoundRecipe BattleClick() {
    // A punchy double knock with a bright ring: the button that starts a fight.
    SoundRecipe recipe = Pop(520.0f, 260.0f, 0.9f);
    recipe.tones.push_back(Sweep(Waveform::Square, 390.0f, 200.0f, 0.05f, Pluck(0.07f), 0.35f, 0.05f));
    recipe.tones.push_back(Note(Waveform::Square, "G5", 0.05f, 0.05f, {0.002f, 0.12f, 0.2f, 0.12f}, 0.3f));
    recipe.reverb = {0.12f, 0.3f, 0.5f};
    return recipe;
}

SoundRecipe CloseClick() {
    // A falling two-note tick: something goes away.
    return {.tones = {Note(Waveform::Triangle, "E5", 0.0f, 0.03f, Pluck(0.05f), 0.7f),
                      Note(Waveform::Triangle, "A4", 0.045f, 0.03f, Pluck(0.07f), 0.6f)},
            .volume = 0.7f};
}

SoundRecipe RewardClick() {
    // A rising pair of bells: a gift is taken.
    return {.tones = {Bell("C6", 0.0f, 0.04f, 0.5f), Bell("G6", 0.06f, 0.12f, 0.5f)},
            .volume = 0.8f,
            .reverb = {0.2f, 0.4f, 0.5f}};
}

SoundRecipe UpgradeClick() {
    // A quick upward arpeggio that lands on a shimmer.
    return {.tones = {Note(Waveform::Square, "C5", 0.0f, 0.04f, Pluck(0.06f), 0.45f),
                      Note(Waveform::Square, "E5", 0.05f, 0.04f, Pluck(0.06f), 0.45f),
                      Note(Waveform::Square, "G5", 0.1f, 0.04f, Pluck(0.06f), 0.45f), Bell("C6", 0.15f, 0.18f)},
            .volume = 0.85f,
            .reverb = {0.2f, 0.4f, 0.5f}};
}

SoundRecipe Flip(float fromHz, float toHz, float volume) {
    // Air swept by a turning card: band-passed noise whose centre glides.
    Tone swish =
        Burst(FilterMode::BandPass, fromHz, {0.02f, 0.1f, 0.0f, 0.05f}, 1.0f, 0.0f, toHz > fromHz ? 1.2f : -1.2f, 0.5f);
    return {.tones = {swish, Sweep(Waveform::Sine, toHz / 4.0f, toHz / 8.0f, 0.06f, Pluck(0.06f), 0.25f, 0.05f)},
            .gate = 0.08f,
            .volume = volume};
}

SoundRecipe GoldPile() {
    // Coins pouring: a run of small metallic ticks over a soft chime.
    SoundRecipe recipe{.volume = 0.85f, .reverb = {0.15f, 0.35f, 0.5f}};
    const char* notes[] = {"B5", "E6", "G#6", "B6", "E7", "G#6", "B6"};
    for (int i = 0; i < 7; ++i) {
        float start = 0.045f * static_cast<float>(i);
        recipe.tones.push_back(Note(Waveform::Square, notes[i], start, 0.03f, Pluck(0.09f, 0.05f), 0.35f));
        recipe.tones.push_back(Burst(FilterMode::HighPass, 6000.0f, Pluck(0.015f), 0.25f, start));
    }
    return recipe;
}

SoundRecipe DiamondPile() {
    // Glassy bells, high and rising.
    return {.tones = {Bell("E6", 0.0f, 0.05f), Bell("B6", 0.07f, 0.05f), Bell("E7", 0.14f, 0.25f, 0.5f)},
            .volume = 0.8f,
            .delay = {0.11f, 0.3f, 0.2f},
            .reverb = {0.25f, 0.5f, 0.5f}};
}

SoundRecipe EnergyPile() {
    // A charging zap that rises and settles.
    Tone zap = Sweep(Waveform::Saw, 220.0f, 880.0f, 0.25f, {0.005f, 0.3f, 0.0f, 0.08f}, 0.6f);
    zap.filter = {FilterMode::LowPass, 1500.0f, 0.5f, 1.5f, {0.01f, 0.25f, 0.0f, 0.1f}};
    zap.vibratoHz = 18.0f;
    zap.vibratoSemitones = 0.4f;
    return {.tones = {zap, Bell("A6", 0.22f, 0.12f, 0.4f)}, .gate = 0.25f, .volume = 0.75f};
}

SoundRecipe ExperiencePile() {
    // A soft sparkle of three notes.
    return {.tones = {Note(Waveform::Triangle, "G5", 0.0f, 0.04f, Pluck(0.12f), 0.6f),
                      Note(Waveform::Triangle, "D6", 0.06f, 0.04f, Pluck(0.12f), 0.6f),
                      Note(Waveform::Triangle, "G6", 0.12f, 0.1f, Pluck(0.2f), 0.5f)},
            .volume = 0.75f,
            .reverb = {0.2f, 0.4f, 0.5f}};
}

} // namespace

std::vector<NamedRecipe> InterfaceSounds() {
    return {
        {"click_default_a", Pop(1400.0f, 700.0f, 0.75f)},
        {"click_default_b", Pop(1250.0f, 650.0f, 0.75f)},
        {"click_battle", BattleClick()},
        {"click_bottom", Pop(900.0f, 480.0f, 0.7f)},
        {"click_character_a", Pop(1100.0f, 820.0f, 0.7f)},
        {"click_character_b", Pop(1000.0f, 760.0f, 0.7f)},
        {"click_close", CloseClick()},
        {"click_skill", Pop(1700.0f, 1100.0f, 0.7f)},
        {"click_reward", RewardClick()},
        {"click_upgrade", UpgradeClick()},
        {"character_flip", Flip(900.0f, 2400.0f, 0.55f)},
        {"ui_flip", Flip(2200.0f, 800.0f, 0.5f)},
        {"pile_gold", GoldPile()},
        {"pile_diamond", DiamondPile()},
        {"pile_energy", EnergyPile()},
        {"pile_experience", ExperiencePile()},
    };
}

} // namespace rw::sound
