// Journeys by touch through the menu's claimable rewards: a mission's reached league is claimed from
// the missions popup, and a whole week of the login calendar day after day, the seventh day's chest
// included, then a missed day starts the week over. Every claim pays once however often it is
// tapped and stays paid across a restart.
#include "core/save/SaveRecord.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "journeys/MenuJourney.h"
#include "playtest/driver/Driver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace menujourney;
using rw::ShopType;

constexpr int64_t kDaySeconds = 24 * 60 * 60;
constexpr const char* kMissionsButton = "Canvas/Menu/Tabs/Map/MissionsButton";
constexpr const char* kMissionsMarker = "Canvas/Menu/Tabs/Map/MissionsButton/Marker";
constexpr const char* kMissionRows = "Canvas/MissionsPopup/Body/Content/List/Content";
constexpr const char* kWeekly = "Canvas/WeeklyRewards";
constexpr const char* kWeeklyClose = "Canvas/WeeklyRewards/Body/Close";
constexpr const char* kCollect = "Canvas/RewardPile/Collect";
constexpr int32_t kChestGold = 1000; // the seventh day's chest
constexpr int32_t kChestDiamonds = 3;

// Taps `path` twice in quick succession, as an impatient finger does.
void DoubleTap(playtest::Driver& driver, const std::string& path) {
    driver.TapObject(path);
    driver.Step(2);
    driver.TapObject(path);
    driver.RunFor(kSettleSeconds);
}

// The reward fly-in, tapped through when it waits for a tap.
void CollectRewards(playtest::Driver& driver) {
    constexpr int kMostTaps = 8;
    for (int tap = 0; tap < kMostTaps && Shown(driver, kCollect); ++tap) {
        driver.TapObject(kCollect);
        driver.RunFor(0.5f);
    }
    driver.RunFor(kSettleSeconds);
}

// Boots a stored game into the menu without closing the calendar that may greet the player.
void BootIntoMenu(playtest::Driver& driver) {
    driver.Boot();
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kBootSeconds));
    driver.RunFor(kSettleSeconds);
}

bool Interactable(playtest::Driver& driver, const std::string& path) {
    engine::SceneObject* object = driver.Find(path);
    auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
    return button && button->interactable && button->IsActiveAndEnabled();
}

// The stored currencies a calendar row pays into.
int32_t Balance(const rw::SaveRecord& record, ShopType kind) {
    switch (kind) {
    case ShopType::Gold:
        return record.currentGold;
    case ShopType::Diamond:
        return record.currentDiamond;
    case ShopType::Energy:
        return record.currentEnergy;
    default:
        return 0;
    }
}

TEST(RewardsJourney, AReachedMissionLeagueIsClaimedOnceAndTheRowMovesOn) {
    playtest::Driver driver;
    rw::SaveRecord record = ReturningPlayer();
    record.currentGold = 0;
    record.enemyKillCount = 120; // the first mission's first league asks for 100
    BootWithRecord(driver, record);
    ReachMenu(driver);
    EXPECT_TRUE(Shown(driver, kMissionsMarker)) << "a reward waits";
    ASSERT_TRUE(driver.TapObject(kMissionsButton));
    driver.RunFor(kSettleSeconds);
    EXPECT_EQ(RowLabel(driver, kMissionRows, 0, "Progress/Text"), "CLAIM");
    const rw::Leagues first = Stored(driver).Missions.at(0).leagues.at(0);
    ASSERT_EQ(first.reward.type, ShopType::Gold);

    engine::SceneObject* row = ShownRow(driver, kMissionRows, 0);
    ASSERT_TRUE(row);
    ScrollIntoView(driver, *row);
    engine::SceneObject* claim = row->Find("Claim");
    ASSERT_TRUE(claim);
    driver.TapObject(*claim);
    driver.Step(2);
    driver.TapObject(*claim); // the row already shows the next league
    driver.RunFor(kSettleSeconds);
    CollectRewards(driver);
    EXPECT_EQ(Stored(driver).currentGold, first.reward.amount) << "paid once";
    EXPECT_TRUE(Stored(driver).Missions.at(0).leagues.at(0).isOpened);
    EXPECT_FALSE(Stored(driver).Missions.at(0).leagues.at(1).isOpened);
    EXPECT_EQ(RowLabel(driver, kMissionRows, 0, "Progress/Text"), "120/1000");
    EXPECT_FALSE(claim->GetComponent<engine::ui::Button>()->interactable) << "the next league is not reached";
    EXPECT_FALSE(Shown(driver, kMissionsMarker));

    driver.Restart();
    ReachMenu(driver);
    EXPECT_EQ(Stored(driver).currentGold, first.reward.amount);
    EXPECT_FALSE(Shown(driver, kMissionsMarker));
    ASSERT_TRUE(driver.TapObject(kMissionsButton));
    driver.RunFor(kSettleSeconds);
    EXPECT_EQ(RowLabel(driver, kMissionRows, 0, "Progress/Text"), "120/1000");
    ExpectNoErrors(driver);
}

// Seven openings on seven days in a row: each day's cell is claimed by a double tap and pays its row
// once (the seventh its chest), the claim is kept across the restart into the next day; the eighth
// day starts the second week, and opening again after a missed day starts that week over.
TEST(RewardsJourney, AWeekOfTheCalendarIsClaimedDayByDayAndAMissedDayStartsItOver) {
    playtest::Driver driver;
    rw::SaveRecord record = ReturningPlayer();
    BootWithRecord(driver, record);
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kBootSeconds));
    driver.RunFor(kSettleSeconds);
    for (int day = 0; day < 7; ++day) {
        SCOPED_TRACE("day " + std::to_string(day + 1));
        ASSERT_TRUE(Shown(driver, kWeekly)) << "today's reward greets the player";
        const rw::SaveRecord before = Stored(driver);
        ASSERT_EQ(before.RewardDay, day);
        ASSERT_EQ(before.ChosenRewards.size(), 8u);
        DoubleTap(driver, std::string(kWeekly) + "/Body/Content/Day" + std::to_string(day + 1));
        CollectRewards(driver);
        const rw::SaveRecord after = Stored(driver);
        if (day < 6) {
            const rw::DailyRewards& row = before.ChosenRewards[static_cast<size_t>(day)];
            if (row.EarnType == ShopType::Energy)
                EXPECT_GE(after.currentEnergy, before.currentEnergy + row.Amount);
            else
                EXPECT_EQ(Balance(after, row.EarnType), Balance(before, row.EarnType) + row.Amount);
        } else {
            EXPECT_EQ(after.currentGold, before.currentGold + kChestGold);
            EXPECT_EQ(after.currentDiamond, before.currentDiamond + kChestDiamonds);
        }
        std::string streak;
        for (int cell = 0; cell < 7; ++cell)
            streak += std::string(cell > 0 ? "," : "") + (cell <= day ? "1" : "0");
        EXPECT_EQ(after.Streaks, streak);
        ASSERT_TRUE(driver.TapObject(kWeeklyClose));
        driver.RunFor(kSettleSeconds);

        // The same day again: the claim holds, nothing greets the player, nothing more is paid.
        driver.Restart();
        driver.RunFor(kSettleSeconds * 2);
        EXPECT_FALSE(Shown(driver, kWeekly));
        EXPECT_EQ(Stored(driver).Streaks, streak);
        EXPECT_EQ(Stored(driver).currentGold, after.currentGold);

        driver.Kill();
        driver.AdvanceClock(kDaySeconds);
        BootIntoMenu(driver);
    }
    rw::SaveRecord week2 = Stored(driver);
    EXPECT_EQ(week2.RewardDay, 0);
    EXPECT_FALSE(week2.isFirstWeek);
    EXPECT_EQ(week2.Streaks, "0,0,0,0,0,0,0");
    ASSERT_TRUE(Shown(driver, kWeekly));
    DoubleTap(driver, std::string(kWeekly) + "/Body/Content/Day1");
    CollectRewards(driver);
    EXPECT_EQ(Stored(driver).Streaks, "1,0,0,0,0,0,0");
    ASSERT_TRUE(driver.TapObject(kWeeklyClose));
    driver.RunFor(kSettleSeconds);

    // A day missed: the week starts over at its first day, its rewards unchanged.
    driver.Kill();
    driver.AdvanceClock(2 * kDaySeconds);
    BootIntoMenu(driver);
    ASSERT_TRUE(Shown(driver, kWeekly));
    const rw::SaveRecord restarted = Stored(driver);
    EXPECT_EQ(restarted.RewardDay, 0);
    EXPECT_EQ(restarted.Streaks, "0,0,0,0,0,0,0");
    ASSERT_EQ(restarted.ChosenRewards.size(), week2.ChosenRewards.size());
    for (size_t k = 0; k < restarted.ChosenRewards.size(); ++k) {
        EXPECT_EQ(restarted.ChosenRewards[k].EarnType, week2.ChosenRewards[k].EarnType) << k;
        EXPECT_EQ(restarted.ChosenRewards[k].Amount, week2.ChosenRewards[k].Amount) << k;
    }
    EXPECT_TRUE(Interactable(driver, std::string(kWeekly) + "/Body/Content/Day1"));
    EXPECT_FALSE(Interactable(driver, std::string(kWeekly) + "/Body/Content/Day2"));
    ExpectNoErrors(driver);
}

} // namespace
