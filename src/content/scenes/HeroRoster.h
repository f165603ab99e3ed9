// The heroes of the menu in the scene's order, which of them a new player has, and their skins.
#pragma once
#include "core/save/AllSkins.h"
#include "core/save/CharacterCards.h"

#include <vector>

namespace content {

// One row per hero; the starting heroes are open.
std::vector<rw::CharacterCards> HeroUnlocks();
// One record per hero: its default skin owned and worn.
std::vector<rw::AllSkins> HeroSkins();

} // namespace content
