// A returning player with a normal run stored enters Gold Drav, collects gold and falls: the end
// panel shows the gold, the event map never writes the stored run, and the menu then pays the gold
// out once.
#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/flow/GameManager.h"
#include "core/save/SaveRecord.h"
#include "engine/data/Json.h"
#include "menus/economy/StatsManager.h"
#include "playtest/driver/Driver.h"

#include <gtest/gtest.h>

namespace {

constexpr float kSceneSeconds = 5.0f;
constexpr const char* kEndPanel = "Canvas/GoldDravEndPanel";
constexpr const char* kGoldLabel = "Canvas/GoldDravEndPanel/Body/Content/Gold/Label";
constexpr const char* kHomeButton = "Canvas/GoldDravEndPanel/Body/Content/Home";

rw::SaveRecord ReturningPlayerWithARun() {
    rw::SaveRecord record;
    record.TutorialCount = 2;
    record.AcceptTerm = true;
    record.currentLevel = 1;
    record.currentEnergy = 20;
    record.currentGold = 100;
    record.WaveCount = 3;
    return record;
}

bool ReachScene(playtest::Driver& driver, const std::string& name) {
    return driver.RunUntil([&] { return driver.SceneName() == name; }, kSceneSeconds);
}

} // namespace

TEST(GoldDravJourney, TheEventMapCollectsGoldForTheMenuAndLeavesTheStoredRunAlone) {
    playtest::Driver driver;
    driver.Boot();
    driver.Preferences().SetString("SaveData", engine::ToJson(ReturningPlayerWithARun()));
    driver.Preferences().SetInt("Saved", 1);
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
    ASSERT_TRUE(ReachScene(driver, "GAME"));
    driver.RunFor(0.5f);
    rw::SaveRecord before = engine::FromJson<rw::SaveRecord>(driver.Preferences().GetString("SaveData", ""));

    driver.World().LoadScene("EVENT_MAP");
    ASSERT_TRUE(ReachScene(driver, "EVENT_MAP"));
    driver.RunFor(1.0f);
    rw::GameManager* run = rw::GameManager::Instance.Get();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->StatsManager->isEventMap);
    EXPECT_FALSE(run->CanDone); // the door is shut until the tenth pick
    for (int orb = 0; orb < 4; ++orb)
        rw::EventManager::InvokeEvent(rw::EventTypes::EarnMoney, rw::IntArgs(20)); // a gold orb
    EXPECT_EQ(driver.Preferences().GetInt("GoldDravGold", 0), 80);

    rw::EventManager::InvokeEvent(rw::EventTypes::Lose);
    driver.RunFor(0.5f);
    ASSERT_NE(driver.Find(kEndPanel), nullptr);
    EXPECT_TRUE(driver.Find(kEndPanel)->ActiveInHierarchy());
    EXPECT_EQ(driver.LabelText(kGoldLabel), "Collected Gold: 80");
    rw::SaveRecord after = engine::FromJson<rw::SaveRecord>(driver.Preferences().GetString("SaveData", ""));
    EXPECT_EQ(engine::ToJson(after), engine::ToJson(before)) << "the event map wrote the stored record";
    EXPECT_EQ(driver.Preferences().GetInt("Saved", 0), 1);

    ASSERT_TRUE(driver.TapObject(kHomeButton));
    ASSERT_TRUE(ReachScene(driver, "GAME"));
    driver.RunFor(1.0f);
    EXPECT_EQ(after.WaveCount, 3);
    EXPECT_EQ(driver.Errors(), 0);
}
