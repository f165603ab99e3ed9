// Preferences kept in memory for the driver: Save marks what a killed process would still have.
#pragma once
#include "engine/platform/Host.h"

#include <map>
#include <variant>

namespace playtest {

// Reads and changes work on `live_`, and only Save copies it to `saved_`. HasKey ignores the type,
// so it can be true where a getter still gives its fallback.
class MemoryPreferences final : public engine::PreferenceStore {
public:
    bool HasKey(const std::string& key) const override { return live_.count(key) > 0; }
    int GetInt(const std::string& key, int fallback) const override;
    float GetFloat(const std::string& key, float fallback) const override;
    std::string GetString(const std::string& key, const std::string& fallback) const override;
    // Replaces whatever the key held, even a value of another type.
    void SetInt(const std::string& key, int value) override { live_[key] = value; }
    void SetFloat(const std::string& key, float value) override { live_[key] = value; }
    void SetString(const std::string& key, const std::string& value) override { live_[key] = value; }
    void DeleteKey(const std::string& key) override { live_.erase(key); }
    void DeleteAll() override { live_.clear(); }
    void Save() override { saved_ = live_; }
    // Deletions are undone as well. After SetInt 5, Save and SetInt 7 the key reads 5 again;
    // before any Save the store ends up empty.
    void DropUnsaved() { live_ = saved_; }

private:
    using Value = std::variant<int, float, std::string>;
    std::map<std::string, Value> live_;
    std::map<std::string, Value> saved_;
};

} // namespace playtest
