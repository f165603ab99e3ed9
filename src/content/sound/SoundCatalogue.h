// The game's sound set by clip name: the effects, the music of each place and the ambient loops,
// as recipes and scores, and the step that has them all made in the background.
#pragma once
#include "engine/audio/synth/Score.h"
#include "engine/audio/synth/SoundRecipe.h"

#include <string>
#include <vector>

namespace rw::sound {

struct NamedRecipe {
    std::string name;
    engine::synth::SoundRecipe recipe;
};

struct NamedScore {
    std::string name;
    engine::synth::Score score;
};

// Clicks, flips and reward piles.
std::vector<NamedRecipe> InterfaceSounds();
// Orbs, coins, power-ups, portals, the countdown beep, and the heroes' and enemies' voices.
std::vector<NamedRecipe> BattleSounds();
// The skills' and traps' blasts, bolts and storms.
std::vector<NamedRecipe> SkillSounds();
// Music of the menu, the portal room and the five lands.
std::vector<NamedScore> MusicScores();
// The five lands' ambient loops.
std::vector<NamedScore> AmbientLoops();

// Queues every clip with the background baker and files it in the sound bank. Returns at once,
// long before the clips are made; once per process, later calls do nothing.
void PrepareGameSounds();

} // namespace rw::sound
