// What the program is given from outside: clock and calendar, connectivity, preferences,
// randomness and the data folder. The desktop program and the test driver each fill one in,
// so that a test can start, play, kill and restart the whole game inside one process.
#pragma once
#include "engine/base/Random.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

struct LocalDate {
    int year = 1970;
    int month = 1;
    int day = 1;
    friend auto operator<=>(const LocalDate&, const LocalDate&) = default;
    // "yyyy-MM-dd", independent of any locale.
    std::string ToString() const;
    static bool Parse(std::string_view text, LocalDate& out);
};

class Clock {
public:
    virtual ~Clock() = default;
    virtual int64_t UnixSeconds() const = 0; // UTC
    virtual LocalDate Today() const = 0;     // the local calendar date
    // Seconds since the epoch on the local wall clock (the Unix time plus the zone's offset), for
    // counting down to the local midnight; a clock whose calendar follows UTC answers the Unix time.
    virtual int64_t LocalSeconds() const { return UnixSeconds(); }
};

class Reachability {
public:
    virtual ~Reachability() = default;
    virtual bool IsOnline() const = 0;
};

// A key-value store of integers, floats and texts with an explicit flush (see PreferenceFile).
class PreferenceStore {
public:
    virtual ~PreferenceStore() = default;
    virtual bool HasKey(const std::string& key) const = 0;
    virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
    virtual float GetFloat(const std::string& key, float fallback = 0.0f) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;
    virtual void DeleteKey(const std::string& key) = 0;
    virtual void DeleteAll() = 0;
    // Writes the store out; never blocks the frame on the disk.
    virtual void Save() = 0;
};

// The desktop's real clock and calendar.
class SystemClock final : public Clock {
public:
    int64_t UnixSeconds() const override;
    LocalDate Today() const override;
    int64_t LocalSeconds() const override;
};

// A desktop is online.
class AlwaysOnline final : public Reachability {
public:
    bool IsOnline() const override { return true; }
};

class Host {
public:
    Clock* clock = nullptr;
    Reachability* reachability = nullptr;
    PreferenceStore* preferences = nullptr;
    Random random;
    // The user's data folder: preferences, saved games.
    std::filesystem::path dataDir;
    // The folder that holds tuning, icons and shaders.
    std::filesystem::path assetDir;
};

// The assets folder, found from the executable's location or the source tree.
std::filesystem::path FindAssetDir();
// The user's data folder for this game (created if missing).
std::filesystem::path DefaultDataDir();

} // namespace engine
