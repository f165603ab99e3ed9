// The preference file against a process that dies mid-write: a writer killed at random moments
// always leaves the last or the newest record behind, whole; a write that hits a full disk is
// logged and leaves the stored record as it was.
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/platform/PreferenceFile.h"

#include <chrono>
#include <csignal>
#include <gtest/gtest.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

using engine::PreferenceFile;
namespace fs = std::filesystem;

namespace {

constexpr int kKills = 500;
constexpr int kLongestLifeMicroseconds = 20000;
constexpr size_t kRecordBytes = 48 * 1024; // about a full save record

// A record whose every byte depends on its generation, so a torn or mixed write cannot pass.
std::string Record(int generation) {
    std::string text = "{\"Generation\":" + std::to_string(generation) + ",\"Body\":\"";
    uint32_t state = static_cast<uint32_t>(generation) * 2654435761u + 1u;
    while (text.size() < kRecordBytes) {
        state = state * 1664525u + 1013904223u;
        text.push_back(static_cast<char>('a' + (state >> 24) % 26));
    }
    return text + "\"}";
}

// The child: saves new generations as fast as it can until it is killed.
[[noreturn]] void WriteForever(const fs::path& folder) {
    PreferenceFile prefs(folder);
    int generation = prefs.GetInt("Generation");
    for (;;) {
        ++generation;
        prefs.SetString("SaveData", Record(generation));
        prefs.SetInt("Generation", generation);
        prefs.Save();
        if (generation % 4 == 0) prefs.Flush();
    }
}

struct PreferenceKillFixture : ::testing::Test {
    fs::path folder;
    std::vector<std::string> warnings;
    int listener = 0;

    void SetUp() override {
        folder = fs::temp_directory_path() / ("rw-kill-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
        listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view message) {
            if (level >= engine::LogLevel::Warning) warnings.emplace_back(message);
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener);
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

} // namespace

TEST_F(PreferenceKillFixture, AWriterKilledAtAnyMomentLeavesAWholeRecordThatNeverGoesBack) {
    engine::Random random(29);
    int seen = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) WriteForever(folder);
        std::this_thread::sleep_for(std::chrono::microseconds(random.Range(0, kLongestLifeMicroseconds)));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        PreferenceFile prefs(folder);
        int generation = prefs.GetInt("Generation");
        ASSERT_GE(generation, seen) << "kill " << kill << " lost a saved record";
        if (generation > 0) {
            ASSERT_EQ(prefs.GetString("SaveData"), Record(generation)) << "kill " << kill;
        }
        seen = generation;
    }
    EXPECT_GT(seen, 0); // the writers did get records down between the kills
    EXPECT_TRUE(warnings.empty()) << warnings.front();
}

TEST_F(PreferenceKillFixture, AFullDiskIsLoggedAndDestroysNothing) {
    {
        PreferenceFile prefs(folder);
        prefs.SetString("SaveData", Record(1));
        prefs.SetInt("Generation", 1);
    }
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // No file may grow past a few bytes: every write fails as on a full disk.
        ::signal(SIGXFSZ, SIG_IGN);
        rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        bool logged = false;
        engine::Log::AddListener([&logged](engine::LogLevel level, std::string_view) {
            if (level >= engine::LogLevel::Error) logged = true;
        });
        {
            PreferenceFile prefs(folder);
            prefs.SetString("SaveData", Record(2));
            prefs.SetInt("Generation", 2);
            prefs.Flush();
            if (prefs.GetInt("Generation") != 2) ::_exit(3); // memory keeps the change for a later try
        }
        ::_exit(logged ? 0 : 2);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the failed write was not logged";
    PreferenceFile prefs(folder);
    EXPECT_EQ(prefs.GetInt("Generation"), 1);
    EXPECT_EQ(prefs.GetString("SaveData"), Record(1));
}
