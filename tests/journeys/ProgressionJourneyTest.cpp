// Journeys by touch through the progression screens: a finished run's payout flies in and shows
// again in the last-run popup, a knowledge gift is claimed, an upgrade is bought; each pays once,
// double taps included, and stays so across a restart.
#include "battlefield/waves/WaveManager.h"
#include "content/tuning/GameTuning.h"
#include "core/flow/GameManager.h"
#include "core/save/SaveRecord.h"
#include "engine/data/Json.h"
#include "engine/platform/Host.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "playtest/driver/Driver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

constexpr float kBootSeconds = 6.0f;
constexpr float kSettleSeconds = 2.0f;
constexpr float kFlightSeconds = 3.0f;
constexpr const char* kCollect = "Canvas/RewardPile/Collect";

bool Shown(playtest::Driver& driver, const char* path) {
    engine::SceneObject* object = driver.Find(path);
    return object && object->ActiveInHierarchy();
}

rw::SaveRecord Returning() {
    rw::SaveRecord record;
    record.TutorialCount = 2;
    record.AcceptTerm = true;
    record.currentLevel = 1;
    record.currentEnergy = 20;
    return record;
}

rw::SaveRecord Stored(playtest::Driver& driver) {
    return engine::FromJson<rw::SaveRecord>(driver.Preferences().GetString("SaveData", ""));
}

void BootWith(playtest::Driver& driver, const rw::SaveRecord& record) {
    driver.Boot();
    driver.Preferences().SetString("SaveData", engine::ToJson(record));
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
}

// Reaches the menu; the day's weekly reward, if it greets the player, is closed unclaimed.
void ReachMenu(playtest::Driver& driver) {
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kBootSeconds));
    driver.RunFor(kSettleSeconds);
    if (Shown(driver, "Canvas/WeeklyRewards")) {
        ASSERT_TRUE(driver.TapObject("Canvas/WeeklyRewards/Body/Close"));
        driver.RunFor(kSettleSeconds);
    }
}

// Taps the part at `inner` of the list's `n`-th shown row (the hidden template shares the rows' name).
bool TapRow(playtest::Driver& driver, const char* list, size_t n, std::string_view inner = "") {
    engine::SceneObject* rows = driver.Find(list);
    if (!rows) return false;
    size_t shown = 0;
    for (const auto& child : rows->Children()) {
        if (!child->ActiveSelf()) continue;
        if (shown++ != n) continue;
        engine::SceneObject* target = inner.empty() ? child.get() : child->Find(inner);
        auto* rect = target ? engine::ui::RectOf(*target) : nullptr;
        if (!rect) return false;
        driver.Tap(rect->ScreenRect().Center());
        return true;
    }
    return false;
}

void ExpectNoErrors(const playtest::Driver& driver) {
    EXPECT_EQ(driver.Errors(), 0) << (driver.ErrorLines().empty() ? "" : driver.ErrorLines().front());
}

TEST(ProgressionJourney, ARunsPayoutFliesInOnceAndShowsAgainInTheLastRunPopup) {
    playtest::Driver driver;
    rw::SaveRecord record = Returning();
    record.currentGold = 100;
    record.killValue = 250; // a tenth of the kills is paid in gold
    record.WaveCount = 2;
    BootWith(driver, record);
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kBootSeconds));
    driver.RunFor(kSettleSeconds);
    ASSERT_TRUE(Shown(driver, kCollect)) << "the payout waits for a tap";
    EXPECT_EQ(driver.LabelText("Canvas/RewardPile/Text"), "25 Gold");
    ASSERT_TRUE(driver.TapObject(kCollect));
    EXPECT_EQ(driver.LabelText("Canvas/RewardPile/Text"), "2 XP");
    ASSERT_TRUE(driver.TapObject(kCollect));
    EXPECT_FALSE(Shown(driver, kCollect));
    driver.RunFor(kFlightSeconds);
    EXPECT_EQ(Stored(driver).currentGold, 125) << "paid once, by the menu, not by the pile";
    ReachMenu(driver);

    ASSERT_TRUE(driver.TapObject("Canvas/Menu/Tabs/Map/LastRunButton"));
    driver.RunFor(0.5f);
    ASSERT_TRUE(Shown(driver, "Canvas/LastRun"));
    EXPECT_EQ(driver.LabelText("Canvas/LastRun/Body/Text"), "25 Gold");
    ASSERT_TRUE(driver.TapObject("Canvas/LastRun/Body/Collect"));
    EXPECT_FALSE(driver.TapObject("Canvas/LastRun/Body/Collect")) << "one flight per tap";
    driver.RunFor(kFlightSeconds);
    const auto& chapters = rw::GameManager::Instance->WaveManager->WaveSettingsArray;
    const int32_t twoChapters = chapters.at(0).EarnExp + chapters.at(1).EarnExp;
    EXPECT_EQ(driver.LabelText("Canvas/LastRun/Body/Text"), std::to_string(twoChapters) + " XP");
    ASSERT_TRUE(driver.TapObject("Canvas/LastRun/Body/Collect"));
    driver.RunFor(kFlightSeconds);
    EXPECT_FALSE(Shown(driver, "Canvas/LastRun"));
    EXPECT_EQ(Stored(driver).currentGold, 125) << "the popup grants nothing";

    driver.Restart();
    ReachMenu(driver);
    EXPECT_FALSE(Shown(driver, kCollect)) << "nothing is paid again";
    EXPECT_EQ(Stored(driver).currentGold, 125);
    ExpectNoErrors(driver);
}

TEST(ProgressionJourney, KnowledgeGiftsOfReachedLevelsPayOnceAcrossTapsAndARestart) {
    playtest::Driver driver;
    rw::SaveRecord record = Returning();
    record.currentLevel = 2;
    record.currentGold = 0;
    BootWith(driver, record);
    ReachMenu(driver);
    ASSERT_TRUE(Shown(driver, "Canvas/Menu/BottomBar/Knowledge/Marker")) << "a gift waits";
    ASSERT_TRUE(driver.TapObject("Canvas/Menu/BottomBar/Knowledge"));
    driver.RunFor(kSettleSeconds);
    const auto& levels = content::Tuning().levels.Levels;
    const int32_t gifts = levels[0].EarnVariables[0].Earn + levels[1].EarnVariables[0].Earn;
    EXPECT_EQ(Stored(driver).currentGold, gifts) << "the fill paid both reached rows";
    // Tapping the paid gifts again pays nothing.
    constexpr const char* kRows = "Canvas/Menu/Tabs/Knowledge/Content/Track/Content";
    ASSERT_TRUE(TapRow(driver, kRows, 0, "GiftArea/Gift"));
    ASSERT_TRUE(TapRow(driver, kRows, 1, "GiftArea/Gift"));
    driver.RunFor(0.5f);
    EXPECT_EQ(Stored(driver).currentGold, gifts);
    EXPECT_EQ(Stored(driver).earnedGifts.at(0), true);
    EXPECT_EQ(Stored(driver).earnedGifts.at(1), true);
    EXPECT_EQ(Stored(driver).earnedGifts.at(2), false);

    driver.Restart();
    ReachMenu(driver);
    EXPECT_FALSE(Shown(driver, "Canvas/Menu/BottomBar/Knowledge/Marker"));
    ASSERT_TRUE(driver.TapObject("Canvas/Menu/BottomBar/Knowledge"));
    driver.RunFor(kSettleSeconds);
    EXPECT_EQ(Stored(driver).currentGold, gifts);
    ExpectNoErrors(driver);
}

// The label of the `n`-th shown row of a list, at `inner` inside the row.
std::string RowLabel(playtest::Driver& driver, const char* list, size_t n, std::string_view inner) {
    engine::SceneObject* rows = driver.Find(list);
    if (!rows) return {};
    size_t shown = 0;
    for (const auto& child : rows->Children()) {
        if (!child->ActiveSelf() || shown++ != n) continue;
        engine::SceneObject* target = child->Find(inner);
        auto* label = target ? target->GetComponent<engine::ui::Label>() : nullptr;
        return label ? label->text : std::string();
    }
    return {};
}

TEST(ProgressionJourney, AnUpgradeBoughtByTapIsPaidOnceAndKept) {
    playtest::Driver driver;
    rw::SaveRecord record = Returning();
    content::LoadTuning(engine::FindAssetDir() / "tuning"); // the price is read before the game starts
    const int32_t price = content::Tuning().upgrades[0].Costs[0];
    record.currentGold = price + 10;
    BootWith(driver, record);
    ReachMenu(driver);
    ASSERT_TRUE(driver.TapObject("Canvas/Menu/BottomBar/Upgrade"));
    driver.RunFor(kSettleSeconds);
    const char* rows = "Canvas/Menu/Tabs/Upgrade/Content/UpgradePanel/List/Content";
    ASSERT_TRUE(TapRow(driver, rows, 0));
    ASSERT_TRUE(TapRow(driver, rows, 0)); // the second tap finds too little gold
    driver.RunFor(kSettleSeconds);
    EXPECT_EQ(Stored(driver).currentGold, 10);
    ASSERT_FALSE(Stored(driver).Levels.empty());
    EXPECT_EQ(Stored(driver).Levels[0], 1);
    EXPECT_GT(Stored(driver).UpgHealth, 0.0f);

    driver.Restart();
    ReachMenu(driver);
    EXPECT_EQ(Stored(driver).Levels[0], 1);
    EXPECT_EQ(Stored(driver).currentGold, 10);

    // In battle the squad starts with the bought health, as the pause popup's statistics show.
    ASSERT_TRUE(driver.TapObject("Canvas/Menu/Tabs/Map/Content/BattleButton"));
    constexpr const char* kFirstHero = "Canvas/GamePanel/Body/CardPick/Body/Content/Cards/Card0";
    ASSERT_TRUE(driver.RunUntil([&] { return Shown(driver, kFirstHero); }, kSettleSeconds * 2.0f));
    driver.RunFor(1.0f);
    ASSERT_TRUE(driver.TapObject(kFirstHero));
    driver.RunFor(kSettleSeconds);
    ASSERT_TRUE(driver.TapObject("Canvas/GamePanel/Body/TopBar/Body/Pause"));
    driver.RunFor(0.5f);
    ASSERT_TRUE(driver.TapObject("Canvas/GamePanel/Body/Pause/Body/Tabs/StatsTab"));
    driver.Step();
    const auto& upgrade = content::Tuning().upgrades[0];
    const std::string health =
        std::to_string(static_cast<int>(upgrade.Value)) + "/" + std::to_string(content::Tuning().caps.Health);
    EXPECT_EQ(RowLabel(driver, "Canvas/GamePanel/Body/Pause/Body/StatsPage/List/Content", 1, "Value"), health);
    ExpectNoErrors(driver);
}

} // namespace
