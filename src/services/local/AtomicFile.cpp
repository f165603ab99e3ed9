// Atomic file writing with POSIX calls.
#include "services/local/AtomicFile.h"

#include "engine/platform/FileCalls.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace Trelmore {

// Replaces a whole file by way of a sibling with ".tmp" added to its name, which is renamed over
// the target once write, fsync and close have all succeeded. Read returns the whole contents with
// a status that tells an absent file from a failed read. IsSafeName looks only at the text of a
// name and never touches the disk.
bool AtomicFile::Write(const std::filesystem::path& path, const std::string& text) {
    std::error_code error;
    std::filesystem::create_directories(path.parent_path(), error);
    const std::filesystem::path beside = path.string() + ".tmp";
    int fd = ::open(beside.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return false;
    bool ok = engine::FileCalls::WriteAll(fd, text) && ::fsync(fd) == 0;
    // close comes before ok in the condition so that the descriptor is released even after a
    // failed write; the other order would short-circuit past it.
    ok = ::close(fd) == 0 && ok;
    if (!ok || ::rename(beside.c_str(), path.c_str()) != 0) {
        std::filesystem::remove(beside, error);
        return false;
    }
    engine::FileCalls::SyncFolder(path.parent_path());
    return true;
}

AtomicFile::ReadResult AtomicFile::Read(const std::filesystem::path& path) {
    int fd = ::open(path.c_str(), O_RDONLY);
    // LocalBilling::Restore depends on this difference: Missing means a plain empty start, Failed
    // makes it set the file aside.
    if (fd < 0) return {errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed, {}};
    ReadResult result{ReadStatus::Ok, {}};
    char buffer[kReadChunk];
    for (;;) {
        ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            // Drops the chunks already read, so a caller never gets half a file.
            result = {ReadStatus::Failed, {}};
            break;
        }
        if (n == 0) break;
        result.text.append(buffer, static_cast<size_t>(n));
    }
    ::close(fd);
    return result;
}

bool AtomicFile::IsSafeName(std::string_view name) {
    if (name.empty() || name.size() > kMaxNameLength || name.front() == '.') return false;
    for (char c : name) {
        const bool allowed = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
                             c == '-' || c == '.' || c == ' ';
        if (!allowed) return false;
    }
    return true;
}

} // namespace Trelmore
