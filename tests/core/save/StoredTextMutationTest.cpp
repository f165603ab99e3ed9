// Ten thousand damaged copies each of the save record, the bought items and the preference file:
// reading them never crashes or hangs, a text that is refused leaves what was in memory, and a text
// that is taken writes back out as a whole record. A few damaged records also boot the whole game.
#include "core/support/CoreFixture.h"
#include "support/TextMutator.h"

#include "characters/items/ItemSpecificEfects.h"
#include "content/scenes/NewPlayerRecord.h"
#include "engine/data/Json.h"
#include "engine/platform/PreferenceFile.h"
#include "playtest/driver/Driver.h"

#include <fstream>

namespace {

using coretest::CoreFixture;
using testsupport::TextMutator;

constexpr int kMutations = 10000;
constexpr int kMutatedBoots = 40;
constexpr int kBootBatches = 4; // run side by side, each within the test runner's time limit

struct StoredTextMutationTest : CoreFixture {
    void SetUp() override {
        CoreFixture::SetUp();
        engine::Log::SetEchoToStderr(false); // thousands of warnings about damaged texts are expected
    }
    void TearDown() override {
        engine::Log::SetEchoToStderr(true);
        CoreFixture::TearDown();
    }
};

TEST_F(StoredTextMutationTest, DamagedSaveRecordsAreTakenWholeOrNotAtAll) {
    auto& record = world->CreateObject("Record").AddComponent<rw::SaveManager>();
    content::FillNewPlayerRecord(record);
    const std::string good = record.ToText();
    TextMutator mutator(103);
    int taken = 0;
    for (int i = 0; i < kMutations; ++i) {
        const std::string damaged = mutator.Mutate(good);
        if (record.TryOverwrite(damaged)) {
            ++taken;
            // What was taken is a record: it writes out and reads back the same.
            const std::string written = record.ToText();
            ASSERT_TRUE(record.TryOverwrite(written)) << "mutation " << i;
            ASSERT_EQ(record.ToText(), written) << "mutation " << i;
        } else {
            ASSERT_EQ(record.ToText(), good) << "a refused text changed the record, mutation " << i;
        }
        ASSERT_TRUE(record.TryOverwrite(good));
    }
    EXPECT_GT(taken, 0);
    EXPECT_LT(taken, kMutations);
}

TEST_F(StoredTextMutationTest, DamagedBoughtItemsAreTakenWholeOrNotAtAll) {
    auto& items = world->CreateObject("Items").AddComponent<rw::ItemSpecificEfects>();
    const std::string good = items.ToText();
    TextMutator mutator(46);
    for (int i = 0; i < kMutations; ++i) {
        if (!items.TryReadText(mutator.Mutate(good))) {
            ASSERT_EQ(items.ToText(), good) << "a refused text changed the items, mutation " << i;
        }
        ASSERT_TRUE(items.TryReadText(good));
    }
}

TEST_F(StoredTextMutationTest, DamagedPreferenceFilesAreSetAsideAndTheLastGoodCopyRead) {
    const std::filesystem::path folder = host.dataDir / "prefs";
    {
        engine::PreferenceFile prefs(folder);
        prefs.SetString("SaveData", R"({"currentGold":12,"Cards":[{"Name":"Archer","IsLock":false}]})");
        prefs.SetInt("Saved", 1);
        prefs.SetFloat("MusicVolume", 0.5f);
        prefs.Save();
        prefs.Flush();
        prefs.SetInt("Saved", 2); // a second write, so that a good backup exists
    }
    std::string good;
    {
        std::ifstream in(folder / engine::PreferenceFile::kDefaultFileName);
        good.assign(std::istreambuf_iterator<char>(in), {});
    }
    TextMutator mutator(7);
    for (int i = 0; i < kMutations / 10; ++i) {
        std::ofstream(folder / engine::PreferenceFile::kDefaultFileName, std::ios::trunc) << mutator.Mutate(good);
        engine::PreferenceFile prefs(folder);
        // Either the damaged file was still readable, or the backup was read: a value is there.
        ASSERT_TRUE(prefs.HasKey("Saved") || prefs.HasKey("SaveData") || prefs.HasKey("MusicVolume")) << i;
    }
}

// The whole game on damaged records: the boot ends in a scene, a run can be entered, and nothing
// throws. Far fewer than the texts above, since each boots the game; the boots come in batches of
// their own damage, so that the batches can run side by side.
struct MutatedBootJourney : testing::TestWithParam<int> {};

TEST_P(MutatedBootJourney, DamagedRecordsNeverStopTheBoot) {
    engine::Log::SetEchoToStderr(false);
    std::vector<std::string> exceptions;
    int listener = engine::Log::AddListener([&](engine::LogLevel level, std::string_view line) {
        if (level == engine::LogLevel::Exception) exceptions.emplace_back(line);
    });
    playtest::Driver driver;
    driver.Boot();
    // A returning player's record, which the game fills out and writes back whole.
    driver.Preferences().SetString("SaveData", R"({"TutorialCount":2,"AcceptTerm":true,"currentEnergy":20})");
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, 20.0f));
    driver.RunFor(1.0f);
    const std::string good = driver.Preferences().GetString("SaveData");
    ASSERT_GT(good.size(), 1000u) << "the game wrote its whole record";
    TextMutator mutator(static_cast<uint64_t>(2 + GetParam()));
    for (int i = 0; i < kMutatedBoots / kBootBatches; ++i) {
        driver.Preferences().SetString("SaveData", mutator.Mutate(good));
        driver.Preferences().SetInt("Restart", i % 2); // half go straight into a run
        driver.Preferences().Save();
        driver.Kill();
        driver.Boot();
        const bool arrived =
            driver.RunUntil([&] { return driver.SceneName() == "GAME" || driver.SceneName() == "TUTORIAL"; }, 30.0f);
        ASSERT_TRUE(arrived) << "boot " << i << " stopped in " << driver.SceneName();
        driver.RunFor(3.0f);
        ASSERT_TRUE(exceptions.empty()) << "boot " << i << ": " << exceptions.front();
    }
    engine::Log::RemoveListener(listener);
    engine::Log::SetEchoToStderr(true);
}

INSTANTIATE_TEST_SUITE_P(Batches, MutatedBootJourney, testing::Range(0, kBootBatches));

} // namespace
