// Journey by touch through the map tab's popup buttons: missions, statistics and the weekly
// calendar each open from their button and close again; and the menu's greeting shows one popup at
// a time, the last run's payout before the day's calendar.
#include "MenuJourney.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace menujourney;

TEST(MenuPopupsJourney, MissionsStatisticsAndWeeklyOpenFromTheMapTabAndClose) {
    playtest::Driver driver;
    BootWithRecord(driver, ReturningPlayer(0));
    ReachMenu(driver);
    struct Case {
        const char *button, *popup;
    };
    for (Case c : {Case{"Canvas/Menu/Tabs/Map/MissionsButton", "Canvas/MissionsPopup"},
                   Case{"Canvas/Menu/Tabs/Map/StatisticsButton", "Canvas/StatisticsPopup"},
                   Case{"Canvas/Menu/Tabs/Map/WeeklyRewardsButton", "Canvas/WeeklyRewards"}}) {
        ASSERT_FALSE(Shown(driver, c.popup)) << c.popup;
        ASSERT_TRUE(driver.TapObject(c.button)) << c.button;
        driver.RunFor(kSettleSeconds);
        EXPECT_TRUE(Shown(driver, c.popup)) << c.popup;
        ASSERT_TRUE(driver.TapObject((std::string(c.popup) + "/Body/Close").c_str())) << c.popup;
        driver.RunFor(kSettleSeconds);
        EXPECT_FALSE(Shown(driver, c.popup)) << c.popup;
    }
}

// The payout of a run with 90 kills flies in first; the day's calendar waits until it is collected.
TEST(MenuPopupsJourney, TheLastRunsPayoutComesBeforeTheDaysCalendar) {
    playtest::Driver driver;
    rw::SaveRecord record = ReturningPlayer(0);
    record.killValue = 90;
    BootWithRecord(driver, record);
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kBootSeconds));
    driver.RunFor(kSettleSeconds);
    constexpr const char* kCollect = "Canvas/RewardPile/Collect";
    ASSERT_TRUE(Shown(driver, kCollect));
    EXPECT_FALSE(Shown(driver, "Canvas/WeeklyRewards")) << "the calendar opened over the payout";
    for (int tap = 0; tap < 4 && Shown(driver, kCollect); ++tap) {
        driver.TapObject(kCollect);
        driver.RunFor(kSettleSeconds);
    }
    EXPECT_FALSE(Shown(driver, kCollect));
    EXPECT_TRUE(driver.RunUntil([&] { return Shown(driver, "Canvas/WeeklyRewards"); }, kSettleSeconds));
    EXPECT_EQ(driver.Errors(), 0);
}

} // namespace
