// The tuning the scenes are built with: the shipped tables load, and a broken one stops the start
// with one error that names its file and field.
#include "content/tuning/GameTuning.h"
#include "engine/data/TuningLoader.h"
#include "engine/platform/Host.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

TEST(GameTuning, ShippedTablesLoad) {
    // Loading fills the tables that Tuning() hands out, so it has to come before the checks.
    content::LoadTuning(engine::FindAssetDir() / "tuning");
    EXPECT_FALSE(content::Tuning().levels.Levels.empty());
    EXPECT_EQ(content::Tuning().missions.size(), 16u);
    EXPECT_EQ(content::Tuning().weekly.WeekDays.size(), 8u);
    EXPECT_EQ(content::Tuning().upgrades.size(), 11u);
}

TEST(GameTuning, BrokenTableNamesItsFileAndField) {
    fs::path folder = fs::temp_directory_path() / "ringward-tuning-test";
    fs::create_directories(folder);
    // The cap table is a good copy, which leaves the level table as the one to be refused.
    fs::copy_file(engine::FindAssetDir() / "tuning" / "PlayerCapSettings.json", folder / "PlayerCapSettings.json",
                  fs::copy_options::overwrite_existing);
    // The unnamed stream closes at the end of this statement, so the text is on disk before the
    // loader reads it.
    std::ofstream(folder / "LevelSettings.json") << R"({"Levels":[{"CurrentMaxExp":0,"EarnVariables":[]}]})";
    try {
        content::LoadTuning(folder);
        // Not fatal, so the cleanup below still runs.
        ADD_FAILURE() << "a level that takes no experience must not load";
    } catch (const engine::TuningError& error) {
        EXPECT_NE(error.File().find("LevelSettings.json"), std::string::npos);
        EXPECT_EQ(error.Field(), "Levels[0].CurrentMaxExp");
    }
    fs::remove_all(folder);
    // The tables are shared through Tuning(), so the shipped ones are put back for whatever runs
    // next.
    content::LoadTuning(engine::FindAssetDir() / "tuning");
}

// The cards as they once shipped: one attack-speed level (4.0) went past the run's cap of 2.5.
TEST(GameTuning, UpgradeWhoseLevelsPassTheStatCapDoesNotLoad) {
    fs::path folder = fs::temp_directory_path() / "ringward-upgrade-cap-test";
    // A folder left by an aborted run would make the copy throw on files that already exist.
    fs::remove_all(folder);
    fs::copy(engine::FindAssetDir() / "tuning", folder);
    std::ofstream(folder / "UpgradeCards.json")
        << R"([{"CardType":"MaxHp","Costs":[100],"Value":5.0,"Description":["a","b"],"Icon":"heart"},)"
        << R"({"CardType":"AttackSpeed","Costs":[150,300],"Value":4.0,"Description":["a","b"],"Icon":"clock"}])";
    try {
        content::LoadTuning(folder);
        ADD_FAILURE() << "an upgrade capped at its first level must not load";
    } catch (const engine::TuningError& error) {
        EXPECT_NE(error.File().find("UpgradeCards.json"), std::string::npos);
        // The table is a bare array, so the path starts with an index. Card 0 passes, and card 1
        // is refused because its first level of 4.0 is already over the cap.
        EXPECT_EQ(error.Field(), "[1].Value");
    }
    fs::remove_all(folder);
    content::LoadTuning(engine::FindAssetDir() / "tuning");
}

} // namespace
