// The driver's own clock and restart behaviour, which every journey relies on.
#include "playtest/driver/Driver.h"

#include <gtest/gtest.h>

namespace {

TEST(TestClock, LocalDateFollowsTheClockAcrossMonthAndYearEnds) {
    struct Case {
        int64_t unix;
        engine::LocalDate date;
    };
    // Dates are UTC. 951782400 falls on the leap day of 2000, and the last two times lie one
    // second apart, on either side of New Year's midnight.
    const Case cases[] = {
        {0, {1970, 1, 1}},          {951782400, {2000, 2, 29}},
        {1803891600, {2027, 3, 1}}, {1830297599, {2027, 12, 31}},
        {1830297600, {2028, 1, 1}},
    };
    playtest::TestClock clock;
    for (const Case& c : cases) {
        clock.Set(c.unix);
        EXPECT_EQ(clock.Today(), c.date) << c.unix;
    }
}

TEST(Driver, KillLosesWhatWasNotSavedAndRestartKeepsWhatWas) {
    playtest::Driver driver;
    driver.Boot();
    driver.Preferences().SetInt("kept", 1);
    driver.Preferences().Save();
    // No Save follows this write, so Kill must drop it.
    driver.Preferences().SetInt("lost", 2);
    driver.Kill();
    driver.Boot();
    // The fallback 0 differs from the stored 1, so a missing key fails here too.
    EXPECT_EQ(driver.Preferences().GetInt("kept", 0), 1);
    EXPECT_FALSE(driver.Preferences().HasKey("lost"));
}

} // namespace
