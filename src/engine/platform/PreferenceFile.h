// The preference store as one file in the user's data folder. Reads and writes touch memory only;
// Save() hands a snapshot to a background writer, which coalesces snapshots that queue up, so a
// frame never waits for the disk. Each write goes to a file beside the real one, is synced and
// renamed into place, and the folder is synced; the previous good file is kept as a backup. A
// damaged file is kept aside and the backup is read instead; a failed write is logged and leaves
// the old file whole. Flush() and the destructor write what is left, so a clean quit loses nothing.
//
//   engine::PreferenceFile prefs(host.dataDir);
//   prefs.SetInt("Saved", 1);
//   prefs.Save();
#pragma once
#include "engine/platform/Host.h"

#include <condition_variable>
#include <filesystem>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

namespace engine {

class PreferenceFile final : public PreferenceStore {
public:
    static constexpr const char* kDefaultFileName = "preferences.json";

    // Reads the file (or its backup) at once; the folder is created if missing.
    explicit PreferenceFile(std::filesystem::path folder, std::string fileName = kDefaultFileName);
    ~PreferenceFile() override;
    PreferenceFile(const PreferenceFile&) = delete;
    PreferenceFile& operator=(const PreferenceFile&) = delete;

    bool HasKey(const std::string& key) const override;
    // A key stored with another type reads as the fallback.
    int GetInt(const std::string& key, int fallback = 0) const override;
    float GetFloat(const std::string& key, float fallback = 0.0f) const override;
    std::string GetString(const std::string& key, const std::string& fallback = "") const override;
    void SetInt(const std::string& key, int value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    void DeleteKey(const std::string& key) override;
    void DeleteAll() override;
    void Save() override;

    // Saves unsaved changes (and retries a failed write), then waits until every write has finished.
    void Flush();

    const std::filesystem::path& Path() const { return path_; }
    std::filesystem::path BackupPath() const;
    std::filesystem::path DamagedPath() const;

    // The stored values, as written to the file.
    struct Values {
        std::map<std::string, int32_t> ints;
        std::map<std::string, float> floats;
        std::map<std::string, std::string> texts;
    };

private:
    void Load();
    bool TryRead(const std::filesystem::path& file);
    void Erase(const std::string& key);
    void WriterLoop();
    bool WriteFile(const std::string& text);
    void KeepBackup();

    std::filesystem::path folder_;
    std::filesystem::path path_;
    Values values_;
    bool dirty_ = false; // changed since the last Save()

    std::mutex mutex_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::optional<std::string> pending_;
    bool writing_ = false;
    bool lastWriteFailed_ = false;
    bool stopping_ = false;
    std::thread writer_;
};

} // namespace engine
