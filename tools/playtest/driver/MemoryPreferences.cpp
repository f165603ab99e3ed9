/*
 * Typed reads of the live values: a missing key gives the fallback, and so does one that holds
 * another type, as nothing is converted.
 */
#include "playtest/driver/MemoryPreferences.h"

namespace playtest {

int MemoryPreferences::GetInt(const std::string& key, int fallback) const {
    auto it = live_.find(key);
    if (it == live_.end()) return fallback;
    if (auto* v = std::get_if<int>(&it->second)) return *v;
    return fallback;
}

float MemoryPreferences::GetFloat(const std::string& key, float fallback) const {
    auto it = live_.find(key);
    if (it == live_.end()) return fallback;
    // An int 3 stored under the key is not read as 3.0f; the caller gets `fallback`.
    if (auto* v = std::get_if<float>(&it->second)) return *v;
    return fallback;
}

std::string MemoryPreferences::GetString(const std::string& key, const std::string& fallback) const {
    auto it = live_.find(key);
    if (it == live_.end()) return fallback;
    if (auto* v = std::get_if<std::string>(&it->second)) return *v;
    return fallback;
}

} // namespace playtest
