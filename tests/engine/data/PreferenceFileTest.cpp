// The preference file: values survive a restart exactly, a damaged file falls back to the last
// good copy, a failed write leaves the old file whole, and a clean quit loses nothing.
#include "engine/platform/PreferenceFile.h"
#include "engine/base/Log.h"

#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

using engine::PreferenceFile;
namespace fs = std::filesystem;

namespace {

struct PreferenceFixture : ::testing::Test {
    fs::path folder;
    std::vector<std::string> errors;
    int listener = 0;

    void SetUp() override {
        folder = fs::temp_directory_path() / ("rw-prefs-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        engine::Log::SetEchoToStderr(false);
        listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view message) {
            if (level >= engine::LogLevel::Warning) errors.emplace_back(message);
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener);
        engine::Log::SetEchoToStderr(true);
        std::error_code ec;
        fs::permissions(folder, fs::perms::owner_all, ec);
        fs::remove_all(folder, ec);
    }
    static std::string Read(const fs::path& file) {
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    static void Write(const fs::path& file, const std::string& text) { std::ofstream(file, std::ios::binary) << text; }
    void SaveVersion(int version) {
        PreferenceFile prefs(folder);
        prefs.SetInt("Version", version);
        prefs.Save();
    }
};

} // namespace

TEST_F(PreferenceFixture, ValuesSurviveARestartExactly) {
    {
        PreferenceFile prefs(folder);
        prefs.SetInt("Saved", -7);
        prefs.SetFloat("MusicVolume", 0.1f);
        prefs.SetFloat("Tiny", 1.17549435e-38f);
        prefs.SetString("SaveData", R"({"Gold":5,"Name":"Çağrı"})");
        prefs.SetString("Temp", "x");
        prefs.SetInt("Temp", 3); // a key holds one type: the latest
        prefs.Save();
    }
    PreferenceFile prefs(folder);
    EXPECT_EQ(prefs.GetInt("Saved"), -7);
    EXPECT_EQ(prefs.GetFloat("MusicVolume"), 0.1f);
    EXPECT_EQ(prefs.GetFloat("Tiny"), 1.17549435e-38f);
    EXPECT_EQ(prefs.GetString("SaveData"), R"({"Gold":5,"Name":"Çağrı"})");
    EXPECT_EQ(prefs.GetInt("Temp"), 3);
    EXPECT_EQ(prefs.GetString("Temp", "none"), "none");
    EXPECT_EQ(prefs.GetFloat("Saved", 2.5f), 2.5f); // another type reads as the fallback
    EXPECT_FALSE(prefs.HasKey("Missing"));
    EXPECT_TRUE(errors.empty());
}

TEST_F(PreferenceFixture, DamagedFileIsKeptAsideAndTheLastGoodCopyIsUsed) {
    SaveVersion(1);
    SaveVersion(2); // version 1 is now the backup
    const std::string damage = R"({"ints":{"Version":)";
    Write(folder / PreferenceFile::kDefaultFileName, damage);
    {
        PreferenceFile prefs(folder);
        EXPECT_EQ(prefs.GetInt("Version"), 1);
        EXPECT_EQ(Read(prefs.DamagedPath()), damage);
        EXPECT_FALSE(errors.empty());
    }
    // The clean quit put a good file back in place.
    PreferenceFile again(folder);
    EXPECT_EQ(again.GetInt("Version"), 1);
}

TEST_F(PreferenceFixture, FailedWriteIsLoggedAndLeavesTheOldFileWhole) {
    SaveVersion(1);
    const fs::path file = folder / PreferenceFile::kDefaultFileName;
    const std::string before = Read(file);
    const fs::path obstacle = fs::path(file).replace_extension(".json.new");
    {
        PreferenceFile prefs(folder);
        // A read-only folder stops the write; so does a folder where the new file must go, which
        // holds even for a user whom permissions do not stop.
        fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
        std::error_code ec; // a user whom the permissions stop cannot add it, and needs not
        fs::create_directory(obstacle, ec);
        prefs.SetInt("Version", 2);
        prefs.Flush();
        EXPECT_EQ(Read(file), before);
        ASSERT_FALSE(errors.empty());
        EXPECT_NE(errors.back().find("unchanged"), std::string::npos) << errors.back();
        EXPECT_EQ(prefs.GetInt("Version"), 2); // memory keeps the change for the next try
        fs::permissions(folder, fs::perms::owner_all);
        fs::remove(obstacle, ec);
    }
    // Once the folder is writable again, the clean quit wrote the change.
    PreferenceFile prefs(folder);
    EXPECT_EQ(prefs.GetInt("Version"), 2);
}

TEST_F(PreferenceFixture, CleanQuitWritesTheNewestValuesWithoutAnExplicitSave) {
    {
        PreferenceFile prefs(folder);
        for (int i = 0; i < 200; ++i) {
            prefs.SetInt("Counter", i);
            prefs.Save(); // queued snapshots coalesce
        }
        prefs.SetString("Unsaved", "kept");
    }
    PreferenceFile prefs(folder);
    EXPECT_EQ(prefs.GetInt("Counter"), 199);
    EXPECT_EQ(prefs.GetString("Unsaved"), "kept");
}
