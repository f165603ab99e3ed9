// Whole-file reads and atomic writes in the user's data folder: written beside, synced, renamed into
// place and the folder synced, so that a killed process leaves the old file or the new one.
#pragma once
#include <filesystem>
#include <optional>
#include <string>

namespace Trelmore {

class AtomicFile {
public:
    enum class ReadStatus { Ok, Missing, Failed };
    struct ReadResult {
        ReadStatus status = ReadStatus::Failed;
        std::string text;
    };

    static bool Write(const std::filesystem::path& path, const std::string& text);
    static ReadResult Read(const std::filesystem::path& path);
    // A saved-game name that stays inside its folder: letters, digits, '_', '-', '.' and ' ', not
    // starting with '.', at most kMaxNameLength long.
    static bool IsSafeName(std::string_view name);
    static constexpr size_t kMaxNameLength = 64;

private:
    static constexpr size_t kReadChunk = 64 * 1024; // bytes per read call
};

} // namespace Trelmore
