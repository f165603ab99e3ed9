// The desktop clock's local wall-clock time agrees with its local calendar, so that a countdown
// to midnight and the date of the day never disagree.
#include "engine/platform/Host.h"

#include <gtest/gtest.h>

#include <chrono>

TEST(SystemClockTest, TheLocalTimeFallsOnTheLocalDate) {
    engine::SystemClock clock;
    constexpr int64_t kSecondsPerDay = 86400;
    engine::LocalDate today = clock.Today();
    int64_t local = clock.LocalSeconds();
    engine::LocalDate again = clock.Today();
    if (today != again) GTEST_SKIP() << "midnight passed during the test";
    std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{local / kSecondsPerDay}}};
    EXPECT_EQ(static_cast<int>(date.year()), today.year);
    EXPECT_EQ(static_cast<unsigned>(date.month()), static_cast<unsigned>(today.month));
    EXPECT_EQ(static_cast<unsigned>(date.day()), static_cast<unsigned>(today.day));
}
