// The automatic player and the monkey on the real scenes: the stored profiles are what the game
// reads, a run is played by touch alone, and a monkey's game repeats from its seed.
#include "playtest/autoplay/AutoPlayer.h"
#include "content/tuning/GameTuning.h"
#include "core/flow/GameManager.h"
#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "menus/economy/StatsManager.h"
#include "playtest/autoplay/Monkey.h"

#include <gtest/gtest.h>

namespace {

using playtest::PlayerProfile;

TEST(PlayerProfile, TheGameStartsFromEachStoredProfile) {
    struct Case {
        PlayerProfile::Kind kind;
        bool everyHeroOpen;
        int upgradeLevel; // of each upgrade card; -1: its last
    };
    const Case cases[] = {
        {PlayerProfile::Kind::New, false, 0},
        {PlayerProfile::Kind::Mid, false, 2},
        {PlayerProfile::Kind::Max, true, -1},
    };
    for (const Case& c : cases) {
        playtest::Driver driver;
        PlayerProfile profile(c.kind);
        profile.Store(driver);
        ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, 5.0f)) << profile.Name();
        driver.RunFor(0.5f);
        const rw::ItemCardSettings& health = content::Tuning().upgrades.front();
        int level = c.upgradeLevel < 0 ? static_cast<int>(health.Costs.size()) : c.upgradeLevel;
        rw::SaveRecord record = profile.Record(content::Tuning().upgrades);
        ASSERT_FALSE(record.Levels.empty());
        EXPECT_EQ(record.Levels.front(), level) << profile.Name();
        rw::StatsManager* stats = rw::GameManager::Instance->StatsManager.Get();
        ASSERT_TRUE(stats);
        EXPECT_FLOAT_EQ(stats->UpgHealth, health.Value * static_cast<float>(level)) << profile.Name();
        bool allOpen = std::all_of(record.Cards.begin(), record.Cards.end(), [](auto& card) { return card.IsOpened; });
        EXPECT_EQ(allOpen, c.everyHeroOpen) << profile.Name();
        EXPECT_EQ(driver.Errors(), 0) << profile.Name();
    }
}

TEST(AutoPlayer, StartsABattleByTouchAndFightsItsFirstChapter) {
    playtest::DriverOptions driverOptions;
    driverOptions.frameSeconds = 1.0f / 30.0f;
    driverOptions.seed = 20; // its level-up offers come while a tap can still miss the growing popup
    playtest::Driver driver(driverOptions);
    playtest::AutoPlayOptions options;
    options.limitSeconds = 25.0f; // the first chapter lasts longer: the run is cut off inside it
    playtest::RunReport report = playtest::AutoPlayer(driver, options).Play();
    EXPECT_GE(report.cards_picked, 1) << "the first card offer was taken";
    // One pick for each level the squad reached, the last offer perhaps still up at the cut-off:
    // a tap that missed a card is not counted as a pick.
    int levels = rw::GameManager::Instance->SquadLevel();
    EXPECT_LE(report.cards_picked, levels);
    EXPECT_GE(report.cards_picked, levels - 1);
    EXPECT_GT(report.kills, 0) << "the picked hero fought";
    EXPECT_EQ(report.chapters_won, 0);
    EXPECT_NE(report.stalled.find("had not ended"), std::string::npos) << report.stalled;
    EXPECT_TRUE(report.Failed()) << "a run cut off is not a finished run";
    EXPECT_EQ(report.errors, 0) << (report.error_lines.empty() ? "" : report.error_lines.front());
}

TEST(Monkey, ItsGameRepeatsFromTheSeed) {
    playtest::MonkeyOptions options;
    options.seed = 4;
    options.minutes = 0.5f;
    playtest::MonkeyReport first, second;
    for (playtest::MonkeyReport* report : {&first, &second}) {
        playtest::Driver driver;
        *report = playtest::Monkey(driver, options).Play();
    }
    EXPECT_FALSE(first.failed) << first.fault << " after " << first.last_action;
    EXPECT_GT(first.actions, 5);
    EXPECT_EQ(first.actions, second.actions);
    EXPECT_EQ(first.last_action, second.last_action);
    EXPECT_EQ(first.scenes, second.scenes);
    EXPECT_NE(first.replay.find("--seed 4 --minutes 0.5"), std::string::npos) << first.replay;
}

TEST(Monkey, FindsANegativeBalanceAndALoggedError) {
    playtest::Driver driver;
    PlayerProfile(PlayerProfile::Kind::New).Store(driver);
    driver.RunFor(1.0f);
    playtest::Monkey monkey(driver, {});
    EXPECT_EQ(monkey.Inspect(), "");

    rw::SaveRecord record = PlayerProfile(PlayerProfile::Kind::New).Record(content::Tuning().upgrades);
    record.currentDiamond = -3;
    driver.Preferences().SetString("SaveData", engine::ToJson(record));
    EXPECT_NE(monkey.Inspect().find("negative balance"), std::string::npos) << monkey.Inspect();

    engine::Log::Error("a test's deliberate error");
    EXPECT_NE(monkey.Inspect().find("a test's deliberate error"), std::string::npos) << monkey.Inspect();
}

} // namespace
