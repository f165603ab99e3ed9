// The currencies and the menu level: changes by event only, levels passed by one large amount, the
// tutorial's fresh start, the last run's payout and the event map's gold.
#include "core/support/CoreFixture.h"

#include "battlefield/waves/WaveManager.h"
#include "core/events/IntArgs.h"
#include "core/events/SceneObjectArgs.h"
#include "core/events/StringArgs.h"
#include "core/flow/GameManager.h"
#include "menus/economy/StatsManager.h"

namespace {

using rw::EventManager;
using rw::EventTypes;

struct StatsManagerTest : coretest::CoreFixture {
    rw::StatsManager* stats = nullptr;

    // Boots the record, then overwrites its tutorial count, then initializes the manager. Stored
    // JSON must therefore be put in the preferences before this call. The default count of 2 is
    // the lowest used here that keeps stored values.
    rw::StatsManager& Stats(int tutorialCount = 2) {
        rw::SaveManager& record = BootRecord();
        record.TutorialCount = tutorialCount;
        stats = &world->CreateObject("Stats").AddComponent<rw::StatsManager>();
        // Experience needed on levels 1 to 5. The table has to be filled before Initialize, which
        // takes currentMaxExp from it and keeps the level within it.
        stats->levelSettings.Levels = {{100, {}}, {200, {}}, {300, {}}, {400, {}}, {500, {}}};
        stats->Initialize();
        return *stats;
    }
};

TEST_F(StatsManagerTest, OneAmountWorthThreeLevelsPassesThemAtOnce) {
    Stats();
    // Watching starts after Stats(), so events raised during the set-up stay out of the list.
    events->Watch({EventTypes::EarnMenuLevel, EventTypes::UpdateMenuExpVisual});
    // The 642 points pay 100, 200 and 300 in turn, leaving 542, 342 and then 42. Level 4 asks for
    // 400, so the climb stops there.
    EventManager::InvokeEvent(EventTypes::EarnMenuExp, rw::IntArgs(100 + 200 + 300 + 42));
    EXPECT_EQ(stats->currentLevel, 4);
    EXPECT_EQ(stats->currentExp, 42);
    EXPECT_EQ(stats->currentMaxExp, 400);
    // Each level passed is announced by itself, but the bar is refreshed once, after the last of
    // them.
    EXPECT_EQ(events->names,
              (std::vector<std::string>{"EarnMenuLevel", "EarnMenuLevel", "EarnMenuLevel", "UpdateMenuExpVisual"}));
    EXPECT_EQ(save->currentLevel, 4) << "written back to the record";
}

TEST_F(StatsManagerTest, AtTheLastLevelExperienceOnlyAddsUp) {
    Stats();
    stats->currentLevel = 5;
    // Set by hand along with the level, since no event led here. The 5000 points exceed these 500,
    // yet nothing is subtracted because the table has no sixth level.
    stats->currentMaxExp = 500;
    EventManager::InvokeEvent(EventTypes::EarnMenuExp, rw::IntArgs(5000));
    EXPECT_EQ(stats->currentLevel, 5);
    EXPECT_EQ(stats->currentExp, 5000);
}

TEST_F(StatsManagerTest, TutorialStartsAreFreshAndLaterStartsKeepTheStoredValues) {
    for (int tutorialCount : {0, 1, 2}) {
        // Each round needs a new boot, or the manager and record of the round before would colour
        // the result.
        Reboot();
        preferences.SetString("SaveData", R"({"currentEnergy":3,"currentLevel":4,"currentExp":77})");
        Stats(tutorialCount);
        // Counts 0 and 1 ignore the stored 3, 4 and 77 and begin with 30 energy at level 1. With
        // count 2 they stay, and the maximum of 400 comes from the table's fourth row, as the JSON
        // holds none.
        bool fresh = tutorialCount <= 1;
        EXPECT_EQ(stats->currentEnergy, fresh ? 30 : 3) << tutorialCount;
        EXPECT_EQ(stats->currentLevel, fresh ? 1 : 4) << tutorialCount;
        EXPECT_EQ(stats->currentExp, fresh ? 0 : 77) << tutorialCount;
        EXPECT_EQ(stats->currentMaxExp, fresh ? 100 : 400) << tutorialCount;
    }
}

TEST_F(StatsManagerTest, StoredLevelOutsideTheTableIsKeptInside) {
    // Levels count from 1, so -3 and 0 both become 1, while 99 becomes 5, the last row.
    for (int stored : {-3, 0, 99}) {
        Reboot();
        preferences.SetString("SaveData", R"({"currentLevel":)" + std::to_string(stored) + "}");
        Stats();
        EXPECT_EQ(stats->currentLevel, stored > 5 ? 5 : 1) << stored;
    }
}

TEST_F(StatsManagerTest, LastRunPaysATenthOfItsKills) {
    // The division drops the remainder: 19 kills pay 1 and 95 pay 9, while 9 pay nothing.
    for (auto [kills, gold] : {std::pair{9, 0}, {10, 1}, {19, 1}, {95, 9}}) {
        Reboot();
        preferences.SetString("SaveData", R"({"killValue":)" + std::to_string(kills) + R"(,"WaveCount":2})");
        Stats();
        EXPECT_EQ(stats->lastEarnedGold, gold) << kills;
        EXPECT_EQ(stats->lastEarnedXp, 2);
    }
}

TEST_F(StatsManagerTest, PayingTheKillsReadsTheChapterOfTheRunningWaves) {
    Stats();
    auto& game = world->CreateObject("Managers").AddComponent<rw::GameManager>();
    game.SetEnabled(false);
    engine::SceneObject& wavesObject = world->CreateObject("Waves");
    // Switched off before the component is added, so that the wave manager only holds WaveCount
    // and runs no waves.
    wavesObject.SetActive(false);
    auto& waves = wavesObject.AddComponent<rw::WaveManager>();
    waves.WaveCount = 4;
    game.WaveManager = waves;
    // The record says 1 and the running waves 4, so the expected experience of 4 can only come
    // from the waves.
    save->WaveCount = 1; // the record still at the last checkpoint
    stats->killValue = 25;
    // Read before the payout, because the 2 gold for 25 kills is added to what the player already
    // has.
    const int gold = stats->currentGold;
    stats->TranslateKillToGold();
    EXPECT_EQ(stats->lastEarnedGold, 2);
    EXPECT_EQ(save->currentGold, gold + 2);
    EXPECT_EQ(stats->lastEarnedXp, 4);
}

TEST_F(StatsManagerTest, EarnsAndSpendsOnlyThroughEventsWithoutLimits) {
    Stats();
    // Starting at 28, earning 5 passes 30 and spending 40 goes below zero, so one run tests both
    // missing limits.
    stats->currentEnergy = 28;
    events->Watch({EventTypes::UpdateEnergyVisual, EventTypes::Purchase, EventTypes::UpdateKillVisual});
    EventManager::InvokeEvent(EventTypes::EarnEnergy, rw::IntArgs(5));
    EXPECT_EQ(stats->currentEnergy, 33) << "only regeneration stops at 30";
    EventManager::InvokeEvent(EventTypes::BuyWithEnergy, rw::IntArgs(40));
    EXPECT_EQ(stats->currentEnergy, -7) << "the spender tests the balance, not the owner";
    int gold = stats->currentGold;
    // Buying with real money only passes the product's id on as a Purchase event; the gold doesn't
    // move yet.
    EventManager::InvokeEvent(EventTypes::BuyWithMoney, rw::StringArgs("gold_pack"));
    EXPECT_EQ(stats->currentGold, gold);
    EventManager::InvokeEvent(EventTypes::EnemyDead, rw::SceneObjectArgs());
    EXPECT_EQ(stats->killValue, 1);
    EXPECT_EQ(events->names,
              (std::vector<std::string>{"UpdateEnergyVisual", "UpdateEnergyVisual", "Purchase", "UpdateKillVisual"}));
    EXPECT_EQ(events->texts, (std::vector<std::string>{"gold_pack"}));
}

TEST_F(StatsManagerTest, EventMapStoresItsWholeGoldTotal) {
    Stats();
    stats->isEventMap = true;
    EventManager::InvokeEvent(EventTypes::EarnMoney, rw::IntArgs(3));
    EventManager::InvokeEvent(EventTypes::EarnMoney, rw::IntArgs(4));
    // The second event stores the sum 3 + 4 = 7, not its own 4. Once the flag is off, the further
    // 10 leaves that stored total alone.
    EXPECT_EQ(preferences.GetInt("GoldDravGold", 0), 7);
    stats->isEventMap = false;
    EventManager::InvokeEvent(EventTypes::EarnMoney, rw::IntArgs(10));
    EXPECT_EQ(preferences.GetInt("GoldDravGold", 0), 7);
}

TEST_F(StatsManagerTest, ResetClearsTheRunCountersAndKeepsTheProgress) {
    Stats();
    stats->killValue = 12;
    stats->goldValue = 40;
    // Set on the manager alone, so finding 300 in the record shows that the reset writes progress
    // back as well as clearing the counters.
    stats->currentGold = 300;
    EventManager::InvokeEvent(EventTypes::ResetSave);
    EXPECT_EQ(save->killValue, 0);
    EXPECT_EQ(save->goldValue, 0);
    EXPECT_EQ(save->currentGold, 300);
}

} // namespace
