// The recipes of the seven skills' sounds, by the names their tuning records give as AttackSound.
// Skills fire often in a crowded fight, so each is short, soft-edged and distinct in pitch.
#pragma once
#include "engine/audio/synth/SoundRecipe.h"

#include <optional>
#include <string_view>
#include <vector>

namespace rw::sound {

// The recipe of a skill sound, or nothing for a name no skill uses.
std::optional<engine::synth::SoundRecipe> SkillSound(std::string_view name);
// Every name that SkillSound knows, in the skills' order.
std::vector<std::string_view> SkillSoundNames();

} // namespace rw::sound
