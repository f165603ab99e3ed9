// The characters' sound effects by the clip names their tuning records give: joining, swings,
// bites, spawns and deaths, synthesised from short recipes.
#pragma once
#include "core/tuning/TuningTypes.h"
#include "engine/audio/synth/SoundRecipe.h"

#include <map>

namespace rw {

std::map<AssetRef, engine::synth::SoundRecipe> characterSounds();

} // namespace rw
