// A new player's first minutes by touch alone: the terms, the whole battle tutorial (standing still
// first, every tap given twice), the loading bar held by a lost connection, the menu tutorial with a
// quit halfway, up to its purchase stage.
#include "core/save/SaveRecord.h"
#include "engine/data/Json.h"
#include "interface/tutorial/TutorialManager.h"
#include "interface/tutorial/TutorialMenu.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/TutorialPlayer.h"

#include <gtest/gtest.h>

namespace {

constexpr float kBootSeconds = 5.0f;
constexpr float kTutorialSeconds = 240.0f;
constexpr int kFinaleStep = 17;
constexpr const char* kAcceptButton = "Canvas/StartLoadingScreen/Terms/Body/Content/AcceptButton";

bool Shown(playtest::Driver& driver, const char* path) {
    engine::SceneObject* object = driver.Find(path);
    return object && object->ActiveInHierarchy();
}

void TapTwice(playtest::Driver& driver, const char* path) {
    ASSERT_TRUE(driver.TapObject(path)) << path;
    driver.TapObject(path);
}

} // namespace

TEST(FirstMinutesJourney, ANewPlayerPlaysTheBattleTutorialAndTheMenuGuideByTouch) {
    playtest::Driver driver;
    driver.Boot();
    driver.RunFor(1.0f);
    TapTwice(driver, kAcceptButton);
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "TUTORIAL"; }, kBootSeconds));

    playtest::TutorialPlayer player(driver);
    driver.RunFor(8.0f); // standing still: the hint waits for the first move
    EXPECT_EQ(player.Step(), 1);
    ASSERT_TRUE(player.PlayUntil([&] { return player.Step() >= kFinaleStep; }, kTutorialSeconds))
        << "stuck at step " << player.Step();
    EXPECT_EQ(driver.World().FindObjectOfType<rw::TutorialManager>()->mushroomCount, 3);

    // The loading bar waits for the connection, then goes on to the menu.
    ASSERT_TRUE(driver.RunUntil([&] { return Shown(driver, "Canvas/TutorialStartPanel/LoadingBar"); }, 10.0f));
    driver.Network().SetOnline(false);
    driver.RunFor(6.0f);
    EXPECT_EQ(driver.SceneName(), "TUTORIAL");
    driver.Network().SetOnline(true);
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, 10.0f));
    rw::SaveRecord record = engine::FromJson<rw::SaveRecord>(driver.Preferences().GetString("SaveData", ""));
    EXPECT_EQ(record.TutorialCount, 1);

    auto guide = [&] { return driver.World().FindObjectOfType<rw::TutorialMenu>(); };
    for (int attempt = 0; attempt < 2; ++attempt) {
        driver.RunFor(1.0f);
        ASSERT_NE(guide(), nullptr);
        ASSERT_EQ(guide()->Count, 1);
        driver.Tap({270.0f, 480.0f});
        driver.Tap({270.0f, 480.0f});
        driver.RunFor(0.3f);
        EXPECT_EQ(guide()->Count, 2);
        TapTwice(driver, "Canvas/KnowledgeDark/Button");
        driver.RunFor(0.5f);
        EXPECT_EQ(guide()->Count, 3);
        if (attempt == 0) {
            driver.Restart(); // quits on the knowledge screen: the guide starts over
            ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kBootSeconds));
        }
    }
    driver.RunFor(rw::TutorialMenu::kKnowledgeSeconds);
    EXPECT_EQ(guide()->Count, 5);
    TapTwice(driver, "Canvas/UpgradeDark/Button");
    driver.RunFor(0.5f);
    EXPECT_EQ(guide()->Count, 7);
    EXPECT_TRUE(Shown(driver, "Canvas/BuyUpgradeDark"));
    EXPECT_EQ(driver.Errors(), 0);
}
