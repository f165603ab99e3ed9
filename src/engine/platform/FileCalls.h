// The few POSIX file calls that safe replacement of a file needs, shared by every writer that
// must leave either the old file or the new one whole.
#pragma once
#include <filesystem>
#include <string_view>

namespace engine {

class FileCalls {
public:
    // Writes all of `text` to `fd`, retrying interrupted and partial writes; false on an error.
    static bool WriteAll(int fd, std::string_view text);
    // Syncs a folder so that a rename into it survives a power cut; false when that fails.
    static bool SyncFolder(const std::filesystem::path& folder);
};

} // namespace engine
