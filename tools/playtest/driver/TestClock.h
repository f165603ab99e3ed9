// A clock and calendar that the driver sets and moves by hand.
#pragma once
#include "engine/platform/Host.h"

namespace playtest {

class TestClock final : public engine::Clock {
public:
    // 2027-03-01 09:00 UTC, a Monday; the local date follows the Unix time in UTC.
    static constexpr int64_t kDefaultStart = 1803891600;

    int64_t UnixSeconds() const override { return unixSeconds_; }
    engine::LocalDate Today() const override;
    void Set(int64_t unixSeconds) { unixSeconds_ = unixSeconds; }
    void Advance(int64_t seconds) { unixSeconds_ += seconds; }

private:
    int64_t unixSeconds_ = kDefaultStart;
};

class TestNetwork final : public engine::Reachability {
public:
    bool IsOnline() const override { return online_; }
    void SetOnline(bool online) { online_ = online; }

private:
    bool online_ = true;
};

} // namespace playtest
