// Builds the journeys' asset folder: the real assets linked in, the tuning copied, and the wave
// table, the first level of the stream's enemy and the squad's level curve rewritten.
#include "journeys/JourneyAssets.h"

#include "core/tuning/EnemySettings.h"
#include "core/tuning/SquadSettings.h"
#include "engine/data/Json.h"
#include "engine/data/TuningLoader.h"
#include "engine/platform/Host.h"

#include <fstream>
#include <limits>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace journey {

namespace {

namespace fs = std::filesystem;

constexpr const char* kWaves = "Waves.json";
constexpr const char* kEnemies = "Enemies.json";
constexpr const char* kSquad = "SquadSettings.json";

// The stream: enough enemies inside the circle for every kind to strike and fire its ultimate at
// once, few enough that a kind that kills slowly is not buried under a growing horde.
constexpr rw::ObjectType kStreamKind = rw::ObjectType::Dog;
constexpr float kStreamSeconds = 2.5f; // between spawns
constexpr int32_t kStreamCount = 2;    // enemies per spawn
// Its enemies fall to a few blows of any hero and wound without felling one, whatever the real
// chapters ask of the same kind.
constexpr int32_t kStreamHealth = 20;
constexpr int32_t kStreamDamage = 4;
constexpr int32_t kStreamContactDamage = 2;
// More experience than a journey's orbs could ever bring: the squad keeps its level.
constexpr int32_t kUnreachableExp = std::numeric_limits<int32_t>::max() / 2;

const engine::JsonOptions kWritten{.enums = engine::EnumText::Names, .indent = 2};

void Write(const fs::path& file, const std::string& text) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << text;
    if (!out) throw std::runtime_error("cannot write " + file.string());
}

void RewriteWaves(const fs::path& tuning) {
    auto chapters = engine::LoadTuningFile<std::vector<rw::WaveSettings>>(tuning / kWaves);
    for (rw::WaveSettings& chapter : chapters) {
        chapter.ChapterTime = JourneyAssets::kChapterSeconds;
        chapter.BossWave = false;
        chapter.Enemies = {{kStreamKind, kStreamSeconds, kStreamCount, /*SpawnForce=*/true, /*Level=*/0}};
    }
    Write(tuning / kWaves, engine::ToJson(chapters, kWritten));
}

void RewriteStreamEnemy(const fs::path& tuning) {
    auto kinds = engine::LoadTuningFile<std::map<std::string, rw::EnemySettings>>(tuning / kEnemies);
    rw::EnemyValue& first = kinds.at(std::string(engine::EnumName(kStreamKind))).EnemyValues.at(0);
    first.Health = kStreamHealth;
    first.Damage = kStreamDamage;
    first.CollisionDamage = kStreamContactDamage;
    Write(tuning / kEnemies, engine::ToJson(kinds, kWritten));
}

void RewriteLevelCurve(const fs::path& tuning) {
    auto squad = engine::LoadTuningFile<rw::SquadSettings>(tuning / kSquad);
    squad.LevelUpExps = {kUnreachableExp};
    Write(tuning / kSquad, engine::ToJson(squad, kWritten));
}

fs::path Build() {
    const fs::path real = engine::FindAssetDir();
    const fs::path folder = fs::temp_directory_path() / ("rw-journey-assets-" + std::to_string(::getpid()));
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (const fs::directory_entry& entry : fs::directory_iterator(real))
        if (entry.path().filename() != "tuning") fs::create_symlink(entry.path(), folder / entry.path().filename());
    fs::copy(real / "tuning", folder / "tuning", fs::copy_options::recursive);
    RewriteWaves(folder / "tuning");
    RewriteStreamEnemy(folder / "tuning");
    RewriteLevelCurve(folder / "tuning");
    return folder;
}

// Owns the folder for the program's lifetime.
struct Made {
    fs::path folder = Build();
    ~Made() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

} // namespace

const fs::path& JourneyAssets::Folder() {
    static const Made made;
    return made.folder;
}

} // namespace journey
