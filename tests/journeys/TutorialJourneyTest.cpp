// A new player's first start by touch: the terms, then the battle tutorial's opening steps with
// the joystick to the meadow's music, and a quit in the middle that starts the tutorial afresh.
#include "characters/heroes/PlayerController.h"
#include "characters/heroes/PlayerVariables.h"
#include "core/presentation/AudioManager.h"
#include "core/presentation/SoundBank.h"
#include "core/save/SaveRecord.h"
#include "engine/data/Json.h"
#include "interface/tutorial/TutorialManager.h"
#include "interface/tutorial/TutorialMenu.h"
#include "interface/tutorial/TutorialSquad.h"
#include "playtest/driver/Driver.h"

#include <algorithm>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

constexpr float kBootSeconds = 5.0f;
constexpr const char* kAcceptButton = "Canvas/StartLoadingScreen/Terms/Body/Content/AcceptButton";

constexpr const char* kMushroomCard = "Canvas/TutorialCharacterPanel/Body/Content/Card1";

rw::TutorialManager* Tutorial(playtest::Driver& driver) {
    return driver.World().FindObjectOfType<rw::TutorialManager>();
}

// How many of a hero's skins show any of their parts: one, or the looks overlap.
int SkinsShown(const rw::PlayerController& hero) {
    int shown = 0;
    for (const rw::CharacterSkins& skin : hero.playerVariables->CharacterSkins)
        shown += std::any_of(skin.Skin.begin(), skin.Skin.end(), [](const auto& part) { return part->ActiveSelf(); });
    return shown;
}

void Shot(playtest::Driver& driver, const char* name) {
    if (const char* dir = std::getenv("RW_TUTORIAL_SHOTS")) driver.SaveScreenshot(std::string(dir) + "/" + name);
}

TEST(TutorialJourney, ANewPlayerMovesFightsAndPicksByTouchAndAQuitStartsAfresh) {
    playtest::Driver driver;
    driver.Boot();
    driver.RunFor(1.0f);
    ASSERT_TRUE(driver.TapObject(kAcceptButton));
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "TUTORIAL"; }, kBootSeconds));
    driver.RunFor(0.5f);
    ASSERT_NE(Tutorial(driver), nullptr);
    EXPECT_EQ(Tutorial(driver)->TutorialLevel, 1);
    auto* audio = driver.World().FindObjectOfType<rw::AudioManager>();
    ASSERT_NE(audio, nullptr);
    EXPECT_TRUE(audio->musicSource->IsPlaying()) << "the first battle is silent";
    EXPECT_EQ(audio->musicSource->Clip(), rw::SoundBank::Shared().Find("music_meadow"));
    Shot(driver, "tutorial-start.png");
    glm::vec2 centre{270.0f, 800.0f};
    driver.Drag(centre, centre + glm::vec2(0.0f, -80.0f), 0.3f, 2.0f);
    Shot(driver, "tutorial-moving.png");
    ASSERT_TRUE(driver.RunUntil([&] { return Tutorial(driver)->TutorialLevel >= 2; }, 3.0f));
    driver.Drag(centre, centre + glm::vec2(0.0f, -80.0f), 0.3f, 0.5f);
    Shot(driver, "tutorial-enemy.png");
    driver.RunFor(20.0f);
    Shot(driver, "tutorial-later.png");
    ASSERT_EQ(Tutorial(driver)->TutorialLevel, 6); // the first pick is open
    ASSERT_TRUE(driver.TapObject(kMushroomCard));  // the hand over the card lets the tap through
    driver.TapObject(kMushroomCard);               // a second tap during the close picks nothing
    driver.RunFor(1.0f);
    EXPECT_EQ(Tutorial(driver)->mushroomCount, 1);
    EXPECT_GE(Tutorial(driver)->TutorialLevel, 7);
    // Each staged hero wears one look: the picked mushroom, the two to come (the last in its
    // merged form) and the first hero.
    for (const auto& mushroom : Tutorial(driver)->Mushrooms)
        EXPECT_EQ(SkinsShown(*mushroom), 1) << mushroom->Owner().Name();
    EXPECT_EQ(SkinsShown(*Tutorial(driver)->Squad->Players.front()), 1);

    driver.Restart(); // quits mid-step: the battle tutorial starts again from its first step
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "TUTORIAL"; }, kBootSeconds));
    driver.RunFor(0.5f);
    ASSERT_NE(Tutorial(driver), nullptr);
    EXPECT_EQ(Tutorial(driver)->TutorialLevel, 1);
}

TEST(TutorialJourney, AfterTheBattleTutorialTheMenuGuidesToTheUpgrades) {
    playtest::Driver driver;
    driver.Boot();
    rw::SaveRecord record;
    record.TutorialCount = 1;
    record.AcceptTerm = true;
    record.currentGold = 500;
    driver.Preferences().SetString("SaveData", engine::ToJson(record));
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kBootSeconds));
    driver.RunFor(1.0f);
    auto* menu = driver.World().FindObjectOfType<rw::TutorialMenu>();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->Count, 1);
    Shot(driver, "menu-level.png");
    driver.Tap({270.0f, 480.0f});
    driver.RunFor(0.3f);
    EXPECT_EQ(menu->Count, 2);
    Shot(driver, "menu-knowledge.png");
    ASSERT_TRUE(driver.TapObject("Canvas/KnowledgeDark/Button"));
    driver.RunFor(0.5f);
    Shot(driver, "menu-knowledge-open.png");
    EXPECT_TRUE(driver.Find("Canvas/Menu/Tabs/Knowledge")->ActiveInHierarchy());
    driver.RunFor(rw::TutorialMenu::kKnowledgeSeconds);
    EXPECT_EQ(menu->Count, 5);
    Shot(driver, "menu-upgrade.png");
    ASSERT_TRUE(driver.TapObject("Canvas/UpgradeDark/Button"));
    driver.RunFor(0.5f);
    EXPECT_EQ(menu->Count, 7);
    EXPECT_TRUE(driver.Find("Canvas/Menu/Tabs/Upgrade")->ActiveInHierarchy());
    Shot(driver, "menu-buy.png");
}

} // namespace
