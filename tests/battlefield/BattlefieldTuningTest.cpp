// The shipped wave table, spawn settings and map settings load whole and hold their rules.
#include "battlefield/enemies/EnemySpawnSettings.h"
#include "battlefield/maps/LandSettings.h"
#include "core/tuning/WaveSettings.h"

#include <gtest/gtest.h>

using namespace rw;

// Checks the tuning data from two sides. The first test loads the shipped files and tests values
// the battlefield relies on; the second builds map settings in code, breaks one rule at a time and
// expects the checker to name the field at fault.
TEST(BattlefieldTuning, ShippedTablesLoadAndBossChaptersSpawnOneBossFirst) {
    engine::TuningLoader tuning;
    auto waves = tuning.Load<std::vector<WaveSettings>>("Waves.json");
    // An assertion rather than an expectation, so a short table ends the test here.
    ASSERT_GE(waves.size(), 5u);
    for (size_t i = 0; i < waves.size(); ++i) {
        if (!waves[i].BossWave) continue;
        // at(0) throws when a boss chapter has no enemies, which fails the test instead of reading
        // past the end.
        const WaveSettings::Enemy& boss = waves[i].Enemies.at(0);
        // The boss must be the first entry, forced, single and timed after 120. Chapters count
        // from 1 in the message, so index 4 is reported as "chapter 5".
        EXPECT_TRUE(boss.SpawnForce && boss.SpawnCount == 1 && boss.SpawnTime > 120.0f) << "chapter " << i + 1;
    }
    auto spawn = tuning.Load<EnemySpawnSettings>("EnemySpawnSettings.json");
    EXPECT_GT(spawn.Max, 0);
    auto maps = tuning.Load<LandSettings>("MapSettings.json");
    EXPECT_EQ(maps.Lands.size(), 5u);
}

TEST(BattlefieldTuning, MapRulesNameTheField) {
    // Returns the path carried by the checker's exception, or an empty text when the settings
    // pass.
    auto broken = [](const LandSettings& settings) -> std::string {
        std::string path;
        try {
            engine::tuning_detail::Check(settings, path);
        } catch (const engine::JsonError& e) {
            return e.Path();
        }
        return "";
    };
    LandSettings settings;
    // A valid start: each of the five map types once, with prop rates adding up to 40 + 59 = 99.
    for (MapType type : {MapType::Green, MapType::Yellow, MapType::Blue, MapType::Purple, MapType::Red})
        settings.Lands.push_back({type, {{"Rock", 40}, {"Tree", 59}}, 1.0f});
    EXPECT_EQ(broken(settings), "");
    // One more brings the rates to 40 + 60 = 100, which is refused. The path names the land by
    // index and the whole prop list, since the sum belongs to no single prop.
    settings.Lands[2].Props[1].Rate = 60;
    EXPECT_EQ(broken(settings), "Lands[2].Props");
    // Each broken value is put back before the next is tried, so every check meets only one broken
    // rule.
    settings.Lands[2].Props[1].Rate = 59;
    // Green now appears twice and Red is missing. The fault concerns the list as a whole, so the
    // path has no index.
    settings.Lands[4].Type = MapType::Green;
    EXPECT_EQ(broken(settings), "Lands");
    settings.Lands[4].Type = MapType::Red;
    // The default value passed in the first check, so the refusal comes from this change alone.
    settings.PortalSlots = 6;
    EXPECT_EQ(broken(settings), "PortalSlots");
}
