// The game's assets with chapters of the journeys' own, for journeys that watch what a hero or a
// skill does rather than how the squad fares against the real chapters: every chapter sends one
// steady stream of enemies that fall to a few blows, and lasts until the journey ends it; the squad
// never levels up, so no card picked on the way adds a hero or a skill of another kind. The game
// loads these tables through its own tuning loader and checks them like the real ones; everything
// else (the heroes, the skills, the other enemies, the lands and their traps) is the real tuning.
#pragma once
#include "core/tuning/WaveSettings.h"

#include <filesystem>

namespace journey {

class JourneyAssets {
public:
    // Every chapter lasts this long (the longest countdown the table allows), unless the journey
    // wins it first.
    static constexpr float kChapterSeconds = rw::WaveSettings::kMaxChapterTime - 1.0f;

    // The folder to start the game with: made at the first call, removed when the program ends.
    static const std::filesystem::path& Folder();
};

} // namespace journey
