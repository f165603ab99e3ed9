// Reading, keeping aside and safely replacing the preference file, and its background writer.
#include "engine/platform/PreferenceFile.h"

#include "engine/base/Log.h"
#include "engine/data/Json.h"
#include "engine/platform/FileCalls.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace engine {

// Holds preferences in three typed maps in memory and moves them to and from JSON on disk. The
// constructor loads before it starts the writer thread; after that the maps and dirty_ belong to
// the calling side, while pending_, writing_, lastWriteFailed_ and stopping_ pass between the
// threads under mutex_. Save turns the maps into text and wakes WriterLoop, and idle_ tells Flush
// that nothing is queued or being written. No lock covers the maps, so callers must not use the
// store from several threads at once.
RW_RECORD(PreferenceFile::Values, ints, floats, texts)

namespace {

std::string ErrorText() {
    return std::strerror(errno);
}

// Appends to the whole file name, so "preferences.json" with ".bak" gives "preferences.json.bak"
// in the same folder, where a rename can replace the real file in one step.
std::filesystem::path WithSuffix(const std::filesystem::path& path, const char* suffix) {
    return path.parent_path() / (path.filename().string() + suffix);
}

} // namespace

PreferenceFile::PreferenceFile(std::filesystem::path folder, std::string fileName)
    : folder_(std::move(folder)), path_(folder_ / fileName) {
    // With an error code a folder that cannot be made does not throw here; the later write fails
    // and is logged.
    std::error_code ec;
    std::filesystem::create_directories(folder_, ec);
    Load();
    writer_ = std::thread([this] { WriterLoop(); });
}

PreferenceFile::~PreferenceFile() {
    Flush();
    {
        // Set under the mutex, so the writer cannot miss the wake-up between testing its condition
        // and going to sleep.
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    writer_.join();
}

std::filesystem::path PreferenceFile::BackupPath() const {
    return WithSuffix(path_, ".bak");
}
std::filesystem::path PreferenceFile::DamagedPath() const {
    return WithSuffix(path_, ".damaged");
}

// --- reading

void PreferenceFile::Load() {
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) {
        // A write that stopped between keeping the backup and renaming leaves only the backup.
        if (std::filesystem::exists(BackupPath(), ec) && TryRead(BackupPath())) dirty_ = true;
        return;
    }
    if (TryRead(path_)) return;
    // Moving the damaged file away also frees the real name, so the next KeepBackup finds nothing
    // there to link over the good backup.
    std::filesystem::rename(path_, DamagedPath(), ec);
    Log::Warning("Preferences: {} is damaged; kept aside as {}", path_.string(), DamagedPath().filename().string());
    if (TryRead(BackupPath())) {
        Log::Warning("Preferences: using the last good copy");
        dirty_ = true; // the next Save puts a good file back in place
    }
}

bool PreferenceFile::TryRead(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return false;
    std::stringstream text;
    text << in.rdbuf();
    try {
        // A parse error throws before the assignment, so values_ keeps what it held.
        values_ = FromJson<Values>(text.str());
        return true;
    } catch (const JsonError& e) {
        Log::Warning("Preferences: cannot read {}: {}", file.string(), e.what());
        return false;
    }
}

// --- the store

bool PreferenceFile::HasKey(const std::string& key) const {
    return values_.ints.contains(key) || values_.floats.contains(key) || values_.texts.contains(key);
}

int PreferenceFile::GetInt(const std::string& key, int fallback) const {
    auto found = values_.ints.find(key);
    return found == values_.ints.end() ? fallback : found->second;
}

float PreferenceFile::GetFloat(const std::string& key, float fallback) const {
    auto found = values_.floats.find(key);
    return found == values_.floats.end() ? fallback : found->second;
}

std::string PreferenceFile::GetString(const std::string& key, const std::string& fallback) const {
    auto found = values_.texts.find(key);
    return found == values_.texts.end() ? fallback : found->second;
}

// Clears the key from all three maps, which keeps it to one type: after SetInt("a", 1) and
// SetFloat("a", 2), GetInt("a") gives its fallback. The setters rely on this call to mark the
// store dirty.
void PreferenceFile::Erase(const std::string& key) {
    values_.ints.erase(key);
    values_.floats.erase(key);
    values_.texts.erase(key);
    dirty_ = true;
}

void PreferenceFile::SetInt(const std::string& key, int value) {
    Erase(key);
    values_.ints[key] = value;
}

void PreferenceFile::SetFloat(const std::string& key, float value) {
    Erase(key);
    values_.floats[key] = value;
}

void PreferenceFile::SetString(const std::string& key, const std::string& value) {
    Erase(key);
    values_.texts[key] = value;
}

void PreferenceFile::DeleteKey(const std::string& key) {
    // Deleting an absent key leaves dirty_ alone, so Flush has no needless write to do.
    if (HasKey(key)) Erase(key);
}

void PreferenceFile::DeleteAll() {
    values_ = {};
    dirty_ = true;
}

// --- writing

void PreferenceFile::Save() {
    // Serialised on the caller's thread, so the writer gets its own text and never reads the maps.
    std::string text = ToJson(values_, {.indent = 1});
    dirty_ = false;
    {
        std::lock_guard lock(mutex_);
        pending_ = std::move(text); // a snapshot still waiting is replaced: only the newest matters
    }
    wake_.notify_all();
}

void PreferenceFile::Flush() {
    {
        // A write that failed is tried again, so that a clean quit keeps what memory holds.
        std::lock_guard lock(mutex_);
        // Save clears dirty_ when it queues the text, not when the text reaches the disk, so a
        // failure has to set it again.
        if (lastWriteFailed_) dirty_ = true;
    }
    if (dirty_) Save();
    std::unique_lock lock(mutex_);
    // Both tests are needed: pending_ is already empty while its text is still being written.
    idle_.wait(lock, [this] { return !pending_ && !writing_; });
}

void PreferenceFile::WriterLoop() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        // Checked instead of stopping_, so a snapshot queued before shutdown is still written
        // before the thread ends.
        if (!pending_) return;
        std::string text = std::move(*pending_);
        pending_.reset();
        writing_ = true;
        // Disk work runs unlocked, so Save can queue a newer snapshot meanwhile.
        lock.unlock();
        bool written = WriteFile(text);
        lock.lock();
        writing_ = false;
        lastWriteFailed_ = !written;
        if (!pending_) idle_.notify_all();
    }
}

bool PreferenceFile::WriteFile(const std::string& text) {
    const std::filesystem::path temp = WithSuffix(path_, ".new");
    int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) {
        Log::Error("Preferences: cannot write {}: {}; the stored file is unchanged", temp.string(), ErrorText());
        return false;
    }
    bool written = FileCalls::WriteAll(fd, text) && ::fsync(fd) == 0;
    // Taken before close and unlink, which may overwrite errno.
    std::string problem = written ? "" : ErrorText();
    ::close(fd);
    if (!written) {
        ::unlink(temp.c_str());
        Log::Error("Preferences: cannot write {}: {}; the stored file is unchanged", temp.string(), problem);
        return false;
    }
    // Must come before the rename, which replaces the file that the backup is linked from.
    KeepBackup();
    if (::rename(temp.c_str(), path_.c_str()) != 0) {
        problem = ErrorText();
        ::unlink(temp.c_str());
        Log::Error("Preferences: cannot replace {}: {}; the stored file is unchanged", path_.string(), problem);
        return false;
    }
    if (!FileCalls::SyncFolder(folder_)) Log::Warning("Preferences: cannot sync {}: {}", folder_.string(), ErrorText());
    return true;
}

void PreferenceFile::KeepBackup() {
    // The file in place is the last good one (it was written whole, or read back): link it as the
    // backup without ever leaving the real name empty.
    std::error_code ec;
    if (!std::filesystem::exists(path_, ec)) return;
    const std::filesystem::path link = WithSuffix(path_, ".bak.new");
    ::unlink(link.c_str());
    if (::link(path_.c_str(), link.c_str()) != 0 || ::rename(link.c_str(), BackupPath().c_str()) != 0) {
        Log::Warning("Preferences: cannot keep a backup: {}", ErrorText());
        ::unlink(link.c_str());
    }
}

} // namespace engine
