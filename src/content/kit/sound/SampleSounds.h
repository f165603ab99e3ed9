// A few sounds that show the kit at work: interface clicks, pick-ups, hits, a jingle and music.
// The game's full sound set is built from the same pieces.
#pragma once
#include "engine/audio/synth/Score.h"
#include "engine/audio/synth/SoundRecipe.h"

namespace rw::sound {

engine::synth::SoundRecipe ButtonClick();
engine::synth::SoundRecipe CoinPickup();
engine::synth::SoundRecipe Hit();
engine::synth::SoundRecipe LevelUpJingle();
engine::synth::Score MenuLoop();

} // namespace rw::sound
