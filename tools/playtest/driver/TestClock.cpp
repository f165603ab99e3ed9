/*
 * Turns the hand-set Unix time into a UTC calendar date by integer arithmetic alone.
 */
#include "playtest/driver/TestClock.h"

namespace playtest {

engine::LocalDate TestClock::Today() const {
    // Civil date from days since 1970-01-01 (proleptic Gregorian).
    int64_t days = unixSeconds_ >= 0 ? unixSeconds_ / 86400 : (unixSeconds_ - 86399) / 86400;
    days += 719468;
    int64_t era = (days >= 0 ? days : days - 146096) / 146097;
    int64_t doe = days - era * 146097;
    int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    int64_t y = yoe + era * 400;
    int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    // Months count from March, so a leap day ends its year: the default start gives doy 0, mp 0,
    // hence March 1.
    int64_t mp = (5 * doy + 2) / 153;
    int64_t d = doy - (153 * mp + 2) / 5 + 1;
    int64_t m = mp < 10 ? mp + 3 : mp - 9;
    return {static_cast<int>(y + (m <= 2)), static_cast<int>(m), static_cast<int>(d)};
}

} // namespace playtest
