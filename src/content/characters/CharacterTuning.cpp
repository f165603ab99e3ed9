// Reading the characters' tables.
#include "content/characters/CharacterTuning.h"

#include "engine/data/TuningLoader.h"

namespace rw {

// Reads both tables with one loader, heroes first; an error in either leaves by exception, so no
// caller receives half-loaded tables.
CharacterTuning CharacterTuning::Load() {
    engine::TuningLoader loader;
    CharacterTuning tuning;
    tuning.heroes = loader.Load<std::map<std::string, PlayeerSettings>>("Heroes.json");
    tuning.enemies = loader.Load<std::map<std::string, EnemySettings>>("Enemies.json");
    return tuning;
}

} // namespace rw
