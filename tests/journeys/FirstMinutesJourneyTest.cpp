// A new player's first minutes by touch alone: the terms, the whole battle tutorial (standing still
// first, every tap given twice), the loading bar held by a lost connection, the menu guide with a
// quit halfway and a lost connection, through its first purchase, then back to the map and into
// battle until the first chapter is won; and a quit, with the connection lost just before, at any
// step of the battle tutorial or of the menu guide.
#include "battlefield/pickups/Collectible.h"
#include "battlefield/waves/WaveManager.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "content/scenes/NewPlayerRecord.h"
#include "core/flow/GameManager.h"
#include "core/save/SaveRecord.h"
#include "engine/data/Json.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "interface/tutorial/TutorialManager.h"
#include "interface/tutorial/TutorialMenu.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/ReturningPlayer.h"
#include "playtest/driver/TutorialPlayer.h"

#include <cstdlib>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

constexpr float kBootSeconds = 5.0f;
constexpr float kTutorialSeconds = 240.0f;
constexpr int kFinaleStep = 17;
constexpr float kChapterSeconds = 120.0f;
constexpr int kBattleAttempts = 3; // a new player's energy pays for six
constexpr const char* kDefeatContinue = "Canvas/GamePanel/Body/GameEnd/Body/Content/Continue";
constexpr float kBattleBeatSeconds = 0.5f;
constexpr float kOrbReach = 20.0f; // world units: orbs the player sees and goes for
const glm::vec2 kStick{270.0f, 800.0f};
constexpr const char* kMapTab = "Canvas/Menu/BottomBar/Map";
constexpr const char* kUpgradeRows = "Canvas/Menu/Tabs/Upgrade/Content/UpgradePanel/List/Content";
constexpr const char* kBattleButton = "Canvas/Menu/Tabs/Map/Content/BattleButton";
constexpr const char* kCardPick = "Canvas/GamePanel/Body/CardPick";
const std::string kCards = "Canvas/GamePanel/Body/CardPick/Body/Content/Cards/Card";
constexpr const char* kAcceptButton = "Canvas/StartLoadingScreen/Terms/Body/Content/AcceptButton";

bool Shown(playtest::Driver& driver, const char* path) {
    engine::SceneObject* object = driver.Find(path);
    return object && object->ActiveInHierarchy();
}

// The nearest orb lying in the field, if any.
const rw::Collectible* NearestOrb(playtest::Driver& driver, glm::vec3 from) {
    const rw::Collectible* nearest = nullptr;
    float best = kOrbReach;
    for (const rw::Collectible* orb : driver.World().FindObjectsOfType<rw::Collectible>()) {
        float distance = glm::distance(orb->Owner().Position(), from);
        if (distance < best) {
            best = distance;
            nearest = orb;
        }
    }
    return nearest;
}

// In battle the player takes the first card of each offer and steers the circle over the orbs the
// enemies leave, so that the squad levels up and grows.
bool PlayBattleUntil(playtest::Driver& driver, const std::function<bool()>& done, float seconds) {
    rw::GameManager& game = *rw::GameManager::Instance;
    for (float spent = 0.0f; spent < seconds; spent += kBattleBeatSeconds) {
        if (done()) return true;
        if (Shown(driver, kCardPick)) {
            driver.RunFor(0.6f); // the offer scales in
            for (int slot = 0; slot < 3; ++slot)
                if (driver.TapObject(kCards + std::to_string(slot))) break;
        }
        glm::vec3 circle = game.SquadManager->CircleAreaController->Owner().Position();
        const rw::Collectible* orb = NearestOrb(driver, circle);
        glm::vec3 to = orb ? orb->Owner().Position() - circle : glm::vec3(0.0f);
        to.y = 0.0f;
        if (glm::length(to) < 1.0f) {
            driver.RunFor(kBattleBeatSeconds);
            continue;
        }
        glm::vec2 screen = glm::normalize(glm::vec2(to.x, -to.z)) * 80.0f;
        driver.Drag(kStick, kStick + screen, 0.1f, kBattleBeatSeconds);
    }
    return done();
}

// The first row shown in a list, tapped in its middle.
bool TapFirstRow(playtest::Driver& driver, const char* list) {
    engine::SceneObject* rows = driver.Find(list);
    if (!rows) return false;
    for (const auto& child : rows->Children()) {
        if (!child->ActiveSelf()) continue;
        driver.Tap(engine::ui::RectOf(*child)->ScreenRect().Center());
        return true;
    }
    return false;
}

void TapTwice(playtest::Driver& driver, const char* path) {
    ASSERT_TRUE(driver.TapObject(path)) << path;
    driver.TapObject(path);
}

rw::TutorialMenu* Guide(playtest::Driver& driver) {
    return driver.World().FindObjectOfType<rw::TutorialMenu>();
}

int StoredTutorialCount(playtest::Driver& driver) {
    return engine::FromJson<rw::SaveRecord>(driver.Preferences().GetString("SaveData", "")).TutorialCount;
}

// The player's touch for the menu guide's stage, given twice: anywhere for the level bar, the
// overlays' buttons, the first upgrade row; the knowledge screen closes by itself.
void TouchGuide(playtest::Driver& driver) {
    rw::TutorialMenu* guide = Guide(driver);
    switch (guide ? guide->Count : -1) {
    case 1:
        driver.Tap({270.0f, 480.0f});
        driver.Tap({270.0f, 480.0f});
        break;
    case 2:
        driver.TapObject("Canvas/KnowledgeDark/Button");
        driver.TapObject("Canvas/KnowledgeDark/Button");
        break;
    case 5:
        driver.TapObject("Canvas/UpgradeDark/Button");
        driver.TapObject("Canvas/UpgradeDark/Button");
        break;
    case 7:
        TapFirstRow(driver, kUpgradeRows);
        TapFirstRow(driver, kUpgradeRows);
        break;
    default:
        break;
    }
    driver.RunFor(0.5f);
}

// A first start: the terms accepted, the battle tutorial opens.
void AcceptTheTerms(playtest::Driver& driver) {
    driver.Boot();
    driver.RunFor(1.0f);
    TapTwice(driver, kAcceptButton);
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "TUTORIAL"; }, kBootSeconds));
}

// The terms, then the whole battle tutorial, standing still first.
void PlayTheBattleTutorial(playtest::Driver& driver) {
    ASSERT_NO_FATAL_FAILURE(AcceptTheTerms(driver));
    playtest::TutorialPlayer player(driver);
    driver.RunFor(8.0f); // standing still: the hint waits for the first move
    EXPECT_EQ(player.Step(), 1);
    ASSERT_TRUE(player.PlayUntil([&] { return player.Step() >= kFinaleStep; }, kTutorialSeconds))
        << "stuck at step " << player.Step();
    EXPECT_EQ(driver.World().FindObjectOfType<rw::TutorialManager>()->mushroomCount, 3);
}

// The loading bar waits for the connection, then goes on to the menu.
void ReachTheMenuOnceTheConnectionIsBack(playtest::Driver& driver) {
    ASSERT_TRUE(driver.RunUntil([&] { return Shown(driver, "Canvas/TutorialStartPanel/LoadingBar"); }, 10.0f));
    const engine::SceneObject* picture = driver.Find("Canvas/TutorialStartPanel/Curtain/Picture");
    EXPECT_TRUE(picture && picture->ActiveInHierarchy() && picture->GetComponent<engine::ui::Image>()->sprite)
        << "the curtain shows the squad setting out";
    driver.Network().SetOnline(false);
    driver.RunFor(6.0f);
    EXPECT_EQ(driver.SceneName(), "TUTORIAL");
    driver.Network().SetOnline(true);
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, 10.0f));
    EXPECT_EQ(StoredTutorialCount(driver), 1);
}

// The menu guide up to the upgrade screen: a quit on the knowledge screen starts it over, and a
// connection lost there and back again lets it go on.
void FollowTheMenuGuideToTheUpgrades(playtest::Driver& driver) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        driver.RunFor(1.0f);
        ASSERT_NE(Guide(driver), nullptr);
        ASSERT_EQ(Guide(driver)->Count, 1);
        driver.Tap({270.0f, 480.0f});
        driver.Tap({270.0f, 480.0f});
        driver.RunFor(0.3f);
        EXPECT_EQ(Guide(driver)->Count, 2);
        TapTwice(driver, "Canvas/KnowledgeDark/Button");
        driver.RunFor(0.5f);
        EXPECT_EQ(Guide(driver)->Count, 3);
        if (attempt == 0) {
            driver.Restart();
            ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kBootSeconds));
        }
    }
    driver.Network().SetOnline(false);
    driver.RunFor(rw::TutorialMenu::kKnowledgeSeconds);
    driver.Network().SetOnline(true);
    driver.RunFor(1.0f);
    EXPECT_EQ(Guide(driver)->Count, 5);
    TapTwice(driver, "Canvas/UpgradeDark/Button");
    driver.RunFor(0.5f);
    EXPECT_EQ(Guide(driver)->Count, 7);
    EXPECT_TRUE(Shown(driver, "Canvas/Menu/Tabs/Upgrade/BuyUpgradeDark"));
    if (const char* dir = std::getenv("RW_FIRST_SHOTS")) driver.SaveScreenshot(std::string(dir) + "/purchase.png");
}

// The first upgrade, bought with the new player's gold, ends the guide for good.
void BuyTheFirstUpgrade(playtest::Driver& driver) {
    ASSERT_TRUE(TapFirstRow(driver, kUpgradeRows));
    driver.RunFor(1.0f);
    EXPECT_EQ(StoredTutorialCount(driver), 2);
    EXPECT_FALSE(Shown(driver, "Canvas/Menu/Tabs/Upgrade/BuyUpgradeDark"));
}

// Back to the map, where the week's first gift greets the player, and into battle; a lost battle
// leads home, and the player tries again. Sets `won` once the first chapter is won.
void WinTheFirstChapter(playtest::Driver& driver, bool& won) {
    TapTwice(driver, kMapTab);
    driver.RunFor(0.5f);
    won = false;
    for (int attempt = 0; attempt < kBattleAttempts && !won; ++attempt) {
        SCOPED_TRACE(attempt);
        if (Shown(driver, "Canvas/WeeklyRewards")) {
            TapTwice(driver, "Canvas/WeeklyRewards/Body/Close");
            driver.RunFor(0.8f);
        }
        TapTwice(driver, kBattleButton);
        auto* game = rw::GameManager::Instance.Get();
        ASSERT_TRUE(driver.RunUntil([&] { return game->isGameStart || Shown(driver, kCardPick); }, 5.0f));
        won = PlayBattleUntil(
            driver, [&] { return game->WaveManager->WaveCount >= 1 || Shown(driver, kDefeatContinue); },
            kChapterSeconds);
        won = won && !Shown(driver, kDefeatContinue);
        if (won) break;
        TapTwice(driver, kDefeatContinue);
        ASSERT_TRUE(driver.RunUntil([&] { return Shown(driver, kBattleButton); }, kBootSeconds));
        driver.RunFor(1.0f);
    }
    if (const char* dir = std::getenv("RW_FIRST_SHOTS")) driver.SaveScreenshot(std::string(dir) + "/battle.png");
}

} // namespace

TEST(FirstMinutesJourney, ANewPlayerPlaysTheBattleTutorialAndTheMenuGuideByTouch) {
    playtest::Driver driver;
    ASSERT_NO_FATAL_FAILURE(PlayTheBattleTutorial(driver));
    ASSERT_NO_FATAL_FAILURE(ReachTheMenuOnceTheConnectionIsBack(driver));
    ASSERT_NO_FATAL_FAILURE(FollowTheMenuGuideToTheUpgrades(driver));
    ASSERT_NO_FATAL_FAILURE(BuyTheFirstUpgrade(driver));
    bool won = false;
    ASSERT_NO_FATAL_FAILURE(WinTheFirstChapter(driver, won));
    ASSERT_TRUE(won) << "the first chapter was never won";
    EXPECT_EQ(driver.Errors(), 0);
}

// A quit at any step of the battle tutorial, after standing still offline for a while, starts it
// afresh (or, once the finale has stored the counter, goes on to the menu); played on from there,
// it always reaches the menu guide.
TEST(FirstMinutesJourney, AQuitAtAnyStepOfTheBattleTutorialNeverLeavesThePlayerStuck) {
    for (int quitStep : {2, 5, 6, 9, 13, 16, 18}) {
        SCOPED_TRACE(quitStep);
        playtest::Driver driver;
        ASSERT_NO_FATAL_FAILURE(AcceptTheTerms(driver));
        playtest::TutorialPlayer player(driver);
        ASSERT_TRUE(player.PlayUntil([&] { return player.Step() >= quitStep; }, kTutorialSeconds));
        // The player stands still with the connection lost for a while, then quits.
        driver.Network().SetOnline(false);
        driver.RunFor(6.0f);
        EXPECT_EQ(driver.Errors(), 0);
        driver.Network().SetOnline(true);
        driver.Restart();
        ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() != ""; }, kBootSeconds));
        driver.RunFor(1.0f);
        if (driver.SceneName() == "TUTORIAL") {
            EXPECT_EQ(player.Step(), 1) << "the tutorial did not start afresh";
        }
        ASSERT_TRUE(player.PlayUntil([&] { return driver.SceneName() == "GAME"; }, kTutorialSeconds))
            << "stuck at step " << player.Step();
        driver.RunFor(1.0f);
        auto* guide = driver.World().FindObjectOfType<rw::TutorialMenu>();
        ASSERT_NE(guide, nullptr);
        EXPECT_EQ(guide->Count, 1);
        EXPECT_EQ(driver.Errors(), 0);
    }
}

// A quit at any stage of the menu guide, the connection lost for a while before it, starts the
// guide afresh; played on by touch from there, it ends with the first upgrade bought.
TEST(FirstMinutesJourney, AQuitOrALostConnectionAtAnyStageOfTheMenuGuideNeverLeavesThePlayerStuck) {
    constexpr float kGuideSeconds = 30.0f;
    for (int quitStage : {1, 2, 3, 5, 7}) {
        SCOPED_TRACE(quitStage);
        playtest::Driver driver;
        rw::SaveRecord record;
        content::FillNewPlayerRecord(record);
        record.AcceptTerm = true;
        record.TutorialCount = 1; // the battle tutorial is behind the player
        playtest::BootWithRecord(driver, record);
        ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kBootSeconds));
        driver.RunFor(1.0f);
        ASSERT_NE(Guide(driver), nullptr);
        for (float spent = 0.0f; Guide(driver)->Count < quitStage && spent < kGuideSeconds; spent += 0.5f)
            TouchGuide(driver);
        ASSERT_EQ(Guide(driver)->Count, quitStage);
        driver.Network().SetOnline(false);
        driver.RunFor(3.0f);
        driver.Network().SetOnline(true);
        driver.Restart();
        ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kBootSeconds));
        driver.RunFor(1.0f);
        ASSERT_NE(Guide(driver), nullptr);
        EXPECT_LE(Guide(driver)->Count, 1) << "the guide did not start afresh";
        ASSERT_TRUE(driver.RunUntil(
            [&] {
                TouchGuide(driver);
                return StoredTutorialCount(driver) == 2;
            },
            kGuideSeconds))
            << "stuck at stage " << Guide(driver)->Count;
        EXPECT_EQ(driver.Errors(), 0);
    }
}
