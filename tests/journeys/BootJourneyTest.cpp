// Journeys through the boot scene into the game: a first start, damaged stored records, energy
// that comes back while the game is closed, and the run flags that carry a restart or a revive
// across a reload of the game scene.
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"
#include "core/save/SaveRecord.h"
#include "engine/data/Json.h"
#include "engine/ui/RectTransform.h"
#include "menus/economy/StatsManager.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/ReturningPlayer.h"
#include "services/playservices/GameServices.h"

#include "services/local/LocalPlayServices.h"
#include "services/local/LocalServices.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

constexpr float kBootSeconds = 5.0f;
constexpr const char* kAcceptButton = "Canvas/StartLoadingScreen/Terms/Body/Content/AcceptButton";

// A stored record of a player who has played both tutorials and accepted the terms.
rw::SaveRecord ReturningPlayer(int energy) {
    rw::SaveRecord record = playtest::ReturningPlayer(energy);
    record.currentGold = 100;
    return record;
}

void Store(playtest::Driver& driver, const std::string& key, const std::string& text) {
    driver.Preferences().SetString(key, text);
    driver.Preferences().Save();
}

rw::SaveRecord StoredRecord(playtest::Driver& driver) {
    return engine::FromJson<rw::SaveRecord>(driver.Preferences().GetString("SaveData", ""));
}

bool ReachScene(playtest::Driver& driver, const std::string& name) {
    return driver.RunUntil([&] { return driver.SceneName() == name; }, kBootSeconds);
}

// Kills the process and starts it again; true once the game scene has run its first half second.
bool RestartIntoGame(playtest::Driver& driver) {
    driver.Kill();
    driver.Boot();
    if (!ReachScene(driver, "GAME")) return false;
    driver.RunFor(0.5f);
    return true;
}

// Boots and, once the popup has opened, accepts the terms of a first start, as a new player does.
void BootAcceptingTerms(playtest::Driver& driver) {
    driver.Boot();
    driver.RunFor(1.0f);
    ASSERT_TRUE(driver.TapObject(kAcceptButton));
}

TEST(BootJourney, FirstStartAsksForTheTermsThenOpensTheTutorial) {
    playtest::Driver driver;
    driver.Boot();
    driver.RunFor(1.0f);
    EXPECT_EQ(driver.SceneName(), "LOAD") << "a first start waits for the terms";
    EXPECT_EQ(driver.LabelText("Canvas/StartLoadingScreen/LoadResult"), "Load: True");
    ASSERT_TRUE(driver.TapObject(kAcceptButton));
    ASSERT_TRUE(ReachScene(driver, "TUTORIAL"));
    rw::SaveRecord stored = StoredRecord(driver);
    EXPECT_TRUE(stored.AcceptTerm);
    EXPECT_TRUE(stored.IsLocal);
    EXPECT_EQ(driver.Errors(), 0) << (driver.ErrorLines().empty() ? "" : driver.ErrorLines().front());
}

engine::ui::UiRect ScreenRectOf(const playtest::Driver& driver, const char* path) {
    const engine::SceneObject* object = driver.Find(path);
    const auto* rect = object ? object->GetComponent<engine::ui::RectTransform>() : nullptr;
    return rect ? rect->ScreenRect() : engine::ui::UiRect{};
}

// The terms of a first start sit between the game's name and the bar, on a phone of 9:16 and a
// taller one, and the name is drawn over the popup's dim so that it reads at full brightness.
TEST(BootJourney, FirstStartShowsTheGamesNameAboveTheTerms) {
    for (int height : {960, 1260}) {
        playtest::Driver driver({.viewWidth = 540, .viewHeight = height});
        driver.Boot();
        driver.RunFor(1.0f);
        const engine::ui::UiRect screen = ScreenRectOf(driver, "Canvas/StartLoadingScreen");
        const engine::ui::UiRect title = ScreenRectOf(driver, "Canvas/StartLoadingScreen/Band/Title");
        const engine::ui::UiRect terms = ScreenRectOf(driver, "Canvas/StartLoadingScreen/Terms/Body");
        const engine::ui::UiRect bar = ScreenRectOf(driver, "Canvas/StartLoadingScreen/LoadingBar");
        ASSERT_GT(terms.Height(), 0.0f) << height;
        EXPECT_TRUE(screen.Contains(title.min) && screen.Contains(title.max)) << height;
        EXPECT_FALSE(title.Overlaps(terms)) << height;
        EXPECT_FALSE(bar.Overlaps(terms)) << height;
        EXPECT_GT(driver.Find("Canvas/StartLoadingScreen/Band")->SiblingIndex(),
                  driver.Find("Canvas/StartLoadingScreen/Terms")->SiblingIndex())
            << "the name lies over the dim";
    }
}

TEST(BootJourney, DamagedStoredRecordIsKeptAsideAndTheGameGoesOn) {
    const std::string damaged[] = {
        R"({"IsLocal":false,"currentGold":12)", // cut off
        "not a record at all",
        R"({"currentGold":"a lot","TutorialCount":2})", // a field of the wrong type
        R"([1,2,3])",                                   // not an object
    };
    for (const std::string& text : damaged) {
        playtest::Driver driver;
        driver.Boot();
        Store(driver, "SaveData", text);
        driver.Kill();
        BootAcceptingTerms(driver);
        ASSERT_TRUE(ReachScene(driver, "TUTORIAL")) << text;
        EXPECT_EQ(driver.Preferences().GetString("SaveData.damaged", ""), text);
        rw::SaveRecord stored = StoredRecord(driver); // written anew, and readable
        EXPECT_TRUE(stored.IsLocal) << text;
        EXPECT_EQ(stored.currentGold, 500) << "a fresh record: " << text;
        EXPECT_EQ(driver.Errors(), 0) << text;
    }
}

TEST(BootJourney, StoredRecordCannotRedirectSavesAndOutOfRangeValuesAreSurvived) {
    playtest::Driver driver;
    driver.Boot();
    rw::SaveRecord record = ReturningPlayer(12);
    record.IsLocal = false;        // written by a cloud player; this device is signed out
    record.currentLevel = 1000000; // past the level table
    record.LanguageCount = 9;      // no such language
    Store(driver, "SaveData", engine::ToJson(record));
    ASSERT_TRUE(RestartIntoGame(driver));
    auto* game = rw::GameManager::Instance.Get();
    ASSERT_TRUE(game && game->StatsManager);
    EXPECT_EQ(game->StatsManager->currentLevel, 30) << "kept inside the level table";
    EXPECT_TRUE(rw::GameServicesManager::Instance->SaveManager->IsLocal);
    EXPECT_EQ(driver.Errors(), 0);
}

TEST(BootJourney, EnergyComesBackWhileTheGameIsClosedAndIsCreditedOnce) {
    playtest::Driver driver;
    driver.Boot();
    rw::SaveRecord record = ReturningPlayer(10);
    record.LastSessionTime = std::to_string(driver.Clock().UnixSeconds());
    Store(driver, "SaveData", engine::ToJson(record));
    driver.Kill();

    driver.AdvanceClock(3700); // six units and 100 seconds toward the seventh
    driver.Boot();
    ASSERT_TRUE(ReachScene(driver, "GAME"));
    driver.RunFor(0.5f);
    EXPECT_EQ(StoredRecord(driver).currentEnergy, 16);
    auto* game = rw::GameManager::Instance.Get();
    ASSERT_TRUE(game);
    EXPECT_NEAR(game->timeElapsedSinceLastSession, 100.5f, 1.0f);

    // Killed straight after the grant: the same hour is not credited again.
    ASSERT_TRUE(RestartIntoGame(driver));
    EXPECT_EQ(StoredRecord(driver).currentEnergy, 16);
    EXPECT_EQ(driver.Errors(), 0);
}

TEST(BootJourney, RestartFlagStartsANewRunAndTheReviveFlagContinuesIt) {
    playtest::Driver driver;
    driver.Boot();
    Store(driver, "SaveData", engine::ToJson(ReturningPlayer(20)));
    driver.Preferences().SetInt("Restart", 1);
    driver.Preferences().Save();

    ASSERT_TRUE(RestartIntoGame(driver));
    auto* game = rw::GameManager::Instance.Get();
    ASSERT_TRUE(game);
    EXPECT_EQ(driver.Preferences().GetInt("Restart", -1), 0);
    EXPECT_EQ(driver.Preferences().GetInt("Saved", 0), 1);
    EXPECT_EQ(driver.Preferences().GetString("AdActive", ""), "AdNotUsed");
    EXPECT_EQ(game->StatsManager->currentEnergy, 15) << "the battle price was paid";
    EXPECT_FALSE(game->IsGameStart()) << "the first card offer holds the new run";
    EXPECT_EQ(game->SquadLevel(), 1);
    EXPECT_FALSE(driver.Find("Canvas/Joystick")->ActiveSelf()) << "hidden while the run is paused";

    // The revive advertisement was watched: the next start continues the run at once.
    driver.Preferences().SetString("AdActive", "AdActive");
    driver.Preferences().Save();
    ASSERT_TRUE(RestartIntoGame(driver));
    game = rw::GameManager::Instance.Get();
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->IsGameStart()) << "the continued run resumes";
    EXPECT_EQ(game->StatsManager->currentEnergy, 15) << "a revive costs no energy";
    EXPECT_FALSE(driver.Find("Canvas/ContinuePanel")->ActiveSelf());
    EXPECT_TRUE(driver.Find("Canvas/Joystick")->ActiveSelf());
    EXPECT_EQ(driver.Errors(), 0);
}

TEST(BootJourney, RestartWithoutEnoughEnergyAsksForTheAdvertisementInstead) {
    playtest::Driver driver;
    driver.Boot();
    Store(driver, "SaveData", engine::ToJson(ReturningPlayer(2)));
    driver.Preferences().SetInt("Restart", 1);
    driver.Preferences().Save();
    ASSERT_TRUE(RestartIntoGame(driver));
    auto* game = rw::GameManager::Instance.Get();
    ASSERT_TRUE(game);
    EXPECT_EQ(game->productId, "restartBattleAd");
    EXPECT_EQ(game->StatsManager->currentEnergy, 2);
    EXPECT_EQ(driver.Preferences().GetInt("Saved", 0), 0) << "no run started";
    EXPECT_EQ(driver.Errors(), 0);
}

TEST(BootJourney, SignedInPlayerKeepsProgressInTheCloudFileOnly) {
    playtest::Driver driver;
    driver.Boot();
    driver.Step(3);
    // The player signs in once by choice; later starts sign in by themselves.
    Trelmore::GameServices::SignIn([](const auto&) {}, true, "");
    driver.Step(3);
    driver.Kill();

    BootAcceptingTerms(driver);
    ASSERT_TRUE(ReachScene(driver, "TUTORIAL"));
    EXPECT_FALSE(rw::GameServicesManager::Instance->SaveManager->IsLocal);
    EXPECT_FALSE(driver.Preferences().HasKey("SaveData")) << "nothing is written to the device";
    driver.Kill();

    driver.Boot(); // the accepted terms come back from the cloud file: no popup this time
    ASSERT_TRUE(ReachScene(driver, "TUTORIAL"));
    EXPECT_TRUE(rw::GameServicesManager::Instance->SaveManager->AcceptTerm);
    EXPECT_EQ(driver.Errors(), 0);
}

TEST(BootJourney, DamagedCloudFileIsNeverOverwrittenAndTheDevicesRecordGoesOn) {
    playtest::Driver driver;
    driver.Boot();
    driver.Step(3);
    Trelmore::GameServices::SignIn([](const auto&) {}, true, ""); // this player plays signed in
    driver.Step(3);
    Store(driver, "SaveData", engine::ToJson(ReturningPlayer(20)));
    const std::filesystem::path cloud = driver.Services().PlayServices().SavePath("CloudSave");
    driver.Kill();
    const std::string damaged = R"({"TutorialCount":"two","currentGold":)";
    std::filesystem::create_directories(cloud.parent_path());
    std::ofstream(cloud) << damaged;

    driver.Boot();
    ASSERT_TRUE(ReachScene(driver, "GAME")) << "the device's record takes over";
    auto* record = rw::GameServicesManager::Instance->SaveManager.Get();
    EXPECT_TRUE(record->IsLocal);
    EXPECT_EQ(record->currentGold, 100);
    driver.RunFor(2.0f); // the menu saves its slices
    std::ifstream in(cloud);
    const std::string after((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(after, damaged) << "the cloud progress is left for the player to recover";
}

TEST(BootJourney, LostConnectionPausesARunningBattleUntilItReturns) {
    playtest::Driver driver;
    driver.Boot();
    Store(driver, "SaveData", engine::ToJson(ReturningPlayer(20)));
    driver.Preferences().SetString("AdActive", "AdActive"); // a revived run goes on at once
    driver.Preferences().Save();
    ASSERT_TRUE(RestartIntoGame(driver));
    auto* game = rw::GameManager::Instance.Get();
    ASSERT_TRUE(game && game->IsGameStart());

    driver.Network().SetOnline(false);
    driver.RunFor(0.5f);
    EXPECT_FALSE(game->IsGameStart());
    EXPECT_TRUE(driver.Find("InternetController/NoConnectionPanel")->ActiveSelf());
    EXPECT_FALSE(driver.Find("Canvas/Joystick")->ActiveSelf());
    driver.Network().SetOnline(true);
    driver.RunFor(0.5f);
    EXPECT_TRUE(game->IsGameStart());
    EXPECT_FALSE(driver.Find("InternetController/NoConnectionPanel")->ActiveSelf());
    EXPECT_EQ(driver.Errors(), 0);
}

} // namespace
