// One shop chest's cool-down after it was opened by advertisement. The start is kept as Unix
// seconds, and the elapsed time is always read off the wall clock, so time spent in the background,
// under an advertisement or with the game closed counts in full.
#pragma once
#include "core/tuning/ChestShopSettings.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rw {

struct ChestTimer {
    ChestShopSettings settings;
    float elapsedTime = 0.0f; // seconds since the cool-down started, at most settings.Timer
    float timer = 0.0f;       // seconds left; 0 or below means ready

    // Reads the start from the save record: none means ready, an unreadable one restarts the cool-down.
    void Initialize();
    // Derives both times from the wall clock.
    void UpdateTimer();
    // Starts the cool-down now and stores it.
    void ResetTimer();
    // Writes the start to the chest's save field and the record to the device.
    void SaveLastAdTime();

    bool IsReady() const { return timer <= 0.0f; }

private:
    std::string& SaveField() const;
    static int64_t Now();

    std::optional<int64_t> startSeconds; // Unix seconds (UTC) of the last opening by advertisement
};

} // namespace rw
