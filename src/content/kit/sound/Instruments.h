// The kit's instruments for music scores: a drum kit and a pad, bass and lead, each a small recipe.
#pragma once
#include "engine/audio/synth/SoundRecipe.h"

namespace rw::sound {

engine::synth::SoundRecipe KickDrum();
engine::synth::SoundRecipe SnareDrum();
engine::synth::SoundRecipe HiHat();
engine::synth::SoundRecipe Clap();
engine::synth::SoundRecipe WarmPad();
engine::synth::SoundRecipe RoundBass();
engine::synth::SoundRecipe BellLead();

} // namespace rw::sound
