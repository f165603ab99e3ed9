// The shipped chapters: twenty of them, a boss of its own every fourth, no boss in a timed
// chapter, every enemy kind met, levels that exist, timed chapters that grow from about half a
// minute to 75 s and last ones that can fill the field to its limit.
#include "battlefield/enemies/EnemySpawnSettings.h"
#include "content/characters/BossTemplates.h"
#include "content/characters/CharacterTuning.h"
#include "core/tuning/WaveSettings.h"

#include <gtest/gtest.h>

#include <set>

using rw::ObjectType;

namespace {

// Loads the shipped wave, spawn and character tables afresh for each test and checks them against
// one another, with no world or figures. The two sets of kinds here decide which rows count as
// bosses and which enemies must turn up somewhere. Each test walks the chapters in file order,
// which is also the order of play the rules on boss chapters and growing times rely on.
const std::set<ObjectType> kBosses{ObjectType::SkeletonBoss, ObjectType::Eye, ObjectType::Spider, ObjectType::EyeDemon,
                                   ObjectType::Abdomination};
const std::set<ObjectType> kEnemies{
    ObjectType::FatMan,   ObjectType::FatManMiniBoss, ObjectType::SlimeSmall, ObjectType::SlimeMedium,
    ObjectType::SlimeBig, ObjectType::Knight,         ObjectType::Skeleton,   ObjectType::SkeletonMiniBoss,
    ObjectType::Snake1,   ObjectType::Snake2,         ObjectType::Snake3,     ObjectType::KnightMiniBoss,
    ObjectType::Dog,      ObjectType::EvilEye,        ObjectType::MrMucus,    ObjectType::SkeletonArcher};

struct Tables {
    std::vector<rw::WaveSettings> waves;
    rw::CharacterTuning characters;
    rw::EnemySpawnSettings spawn;
    Tables() {
        engine::TuningLoader tuning;
        waves = tuning.Load<std::vector<rw::WaveSettings>>("Waves.json");
        spawn = tuning.Load<rw::EnemySpawnSettings>("EnemySpawnSettings.json");
        characters = rw::CharacterTuning::Load();
    }
    // Bosses take their levels from bossSettings, other kinds from the tuning under the enum's
    // name. An unknown kind gives 0, so no level can pass the check against it.
    size_t Levels(ObjectType kind) const {
        if (kBosses.contains(kind)) return rw::bossSettings(kind).EnemyValues.size();
        auto found = characters.enemies.find(std::string(engine::EnumName(kind)));
        return found == characters.enemies.end() ? 0 : found->second.EnemyValues.size();
    }
};

TEST(WaveTable, TwentyChaptersWithABossOfItsOwnEveryFourth) {
    Tables t;
    ASSERT_EQ(t.waves.size(), 20u);
    std::set<ObjectType> bossesMet;
    for (size_t i = 0; i < t.waves.size(); ++i) {
        SCOPED_TRACE("chapter " + std::to_string(i + 1));
        const rw::WaveSettings& chapter = t.waves[i];
        // The index starts at 0, so i = 3 is chapter 4 and 4 % 4 is 0. Twenty chapters give boss
        // chapters 4, 8, 12, 16 and 20, one for each of the five bosses.
        EXPECT_EQ(chapter.BossWave, (i + 1) % 4 == 0);
        int bossRows = 0;
        for (const auto& row : chapter.Enemies)
            bossRows += kBosses.contains(row.EnemyType) ? 1 : 0;
        if (!chapter.BossWave) {
            EXPECT_EQ(bossRows, 0) << "a boss's death would end a timed chapter";
            continue;
        }
        ASSERT_FALSE(chapter.Enemies.empty());
        // The boss has to be the chapter's first row; the count below makes sure that no second
        // one follows.
        const auto& boss = chapter.Enemies.front();
        EXPECT_TRUE(kBosses.contains(boss.EnemyType));
        EXPECT_EQ(bossRows, 1);
        EXPECT_TRUE(boss.SpawnForce && boss.SpawnCount == 1 && boss.SpawnTime > 120.0f);
        // insert reports false for a kind already in the set, which catches a boss used twice.
        EXPECT_TRUE(bossesMet.insert(boss.EnemyType).second) << "each boss chapter has a boss of its own";
    }
    EXPECT_EQ(bossesMet, kBosses);
}

TEST(WaveTable, EveryKindIsMetAtLevelsItHas) {
    Tables t;
    std::set<ObjectType> met;
    for (size_t i = 0; i < t.waves.size(); ++i)
        for (const auto& row : t.waves[i].Enemies) {
            met.insert(row.EnemyType);
            // Level is an index from 0, so a kind with three levels allows 0 to 2. A negative
            // level turns into a huge number in the cast and fails as well.
            EXPECT_LT(static_cast<size_t>(row.Level), t.Levels(row.EnemyType))
                << "chapter " << i + 1 << " " << engine::EnumName(row.EnemyType);
            EXPECT_GT(row.SpawnCount, 0);
        }
    for (ObjectType kind : kEnemies)
        EXPECT_TRUE(met.contains(kind)) << engine::EnumName(kind);
}

TEST(WaveTable, TimedChaptersGrowAndTheLastOnesFillTheField) {
    Tables t;
    std::vector<const rw::WaveSettings*> timed;
    for (const auto& chapter : t.waves)
        if (!chapter.BossWave) timed.push_back(&chapter);
    // Also keeps size() - 2 below from wrapping round, as it would with fewer than two timed
    // chapters.
    ASSERT_GE(timed.size(), 3u);
    EXPECT_NEAR(timed.front()->ChapterTime, 30.0f, 5.0f);
    EXPECT_FLOAT_EQ(timed.back()->ChapterTime, 75.0f);
    // Equal times are allowed; only a shorter chapter after a longer one fails.
    for (size_t i = 1; i < timed.size(); ++i)
        EXPECT_GE(timed[i]->ChapterTime, timed[i - 1]->ChapterTime);
    for (size_t i = timed.size() - 2; i < timed.size(); ++i) {
        float spawned = 0.0f;
        // Each row is taken to send SpawnCount enemies every SpawnTime seconds: 4 every 5 s over
        // 75 s make 60. Fractions are kept and enemies that fall meanwhile are not subtracted, so
        // the sum is an estimate of all that arrive.
        for (const auto& row : timed[i]->Enemies)
            spawned += static_cast<float>(row.SpawnCount) * (timed[i]->ChapterTime / row.SpawnTime);
        EXPECT_GE(spawned, static_cast<float>(t.spawn.Max)) << "a late chapter reaches the field's limit";
    }
}

} // namespace
