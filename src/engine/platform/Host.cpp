/*
 * Reads the system's clock and calendar and picks the folders the program works from. The clock
 * methods share no state and ask the system afresh on every call. FindAssetDir climbs from the
 * executable's folder and falls back on a fixed path, while DefaultDataDir takes the first usable
 * environment variable and ends at the temporary folder.
 */
#include "engine/platform/Host.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fmt/format.h>
#include <unistd.h>

namespace engine {

std::string LocalDate::ToString() const {
    return fmt::format("{:04}-{:02}-{:02}", year, month, day);
}

bool LocalDate::Parse(std::string_view text, LocalDate& out) {
    int y = 0, m = 0, d = 0;
    std::string copy(text);
    char tail = 0;
    // The extra %c catches trailing text: "2024-05-07" converts three fields, "2024-05-07x" four,
    // and is refused. On failure `out` keeps its value.
    if (std::sscanf(copy.c_str(), "%4d-%2d-%2d%c", &y, &m, &d, &tail) != 3) return false;
    if (m < 1 || m > 12 || d < 1 || d > 31 || y < 1) return false;
    out = {y, m, d};
    return true;
}

int64_t SystemClock::UnixSeconds() const {
    using namespace std::chrono;
    return duration_cast<seconds>(system_clock::now().time_since_epoch()).count();
}

LocalDate SystemClock::Today() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
}

int64_t SystemClock::LocalSeconds() const {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm_gmtoff is in seconds east of UTC, daylight saving included: two hours ahead adds 7200.
    return static_cast<int64_t>(now) + local.tm_gmtoff;
}

std::filesystem::path FindAssetDir() {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        for (fs::path dir = exe.parent_path(); !dir.empty() && dir != dir.root_path(); dir = dir.parent_path()) {
            if (fs::exists(dir / "assets" / "tuning", ec)) return dir / "assets";
            if (fs::exists(dir / "share" / "ringward" / "assets", ec)) return dir / "share" / "ringward" / "assets";
        }
    }
#ifdef RW_ASSET_DIR
    return RW_ASSET_DIR;
#else
    return "assets";
#endif
}

std::filesystem::path DefaultDataDir() {
    namespace fs = std::filesystem;
    fs::path base;
    // A variable that is set but empty counts as unset.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
        base = xdg;
    else if (const char* home = std::getenv("HOME"); home && *home)
        base = fs::path(home) / ".local" / "share";
    else
        base = fs::temp_directory_path();
    fs::path dir = base / "ringward";
    std::error_code ec;
    fs::create_directories(dir, ec);
    return dir;
}

} // namespace engine
