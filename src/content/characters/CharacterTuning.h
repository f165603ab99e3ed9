// The characters' balance tables, read from assets/tuning: heroes by kind name (small and "Big"
// forms apart) and enemies by kind name.
#pragma once
#include "core/tuning/EnemySettings.h"
#include "core/tuning/PlayeerSettings.h"

#include <map>
#include <string>

namespace rw {

struct CharacterTuning {
    std::map<std::string, PlayeerSettings> heroes;
    std::map<std::string, EnemySettings> enemies;

    // Throws the loader's error, naming file and field, when a table is broken.
    static CharacterTuning Load();
};

} // namespace rw
