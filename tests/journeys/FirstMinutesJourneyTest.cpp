// A new player's first minutes by touch alone: the terms, the whole battle tutorial (standing still
// first, every tap given twice), the loading bar held by a lost connection, the menu tutorial with a
// quit halfway, up to its purchase stage.
#include "battlefield/enemies/EnemyManager.h"
#include "characters/enemies/EnemyController.h"
#include "core/save/SaveRecord.h"
#include "engine/data/Json.h"
#include "interface/tutorial/TutorialManager.h"
#include "interface/tutorial/TutorialMenu.h"
#include "interface/tutorial/TutorialSquad.h"
#include "playtest/driver/Driver.h"

#include <gtest/gtest.h>
#include <limits>

namespace {

constexpr float kBootSeconds = 5.0f;
constexpr float kTutorialSeconds = 240.0f;
constexpr float kReach = 5.0f;        // world units: near enough for the heroes to take the enemy on
constexpr float kStickPixels = 80.0f; // of the 540-pixel-wide view
constexpr float kBurstSeconds = 0.4f;
constexpr int kFinaleStep = 17;
constexpr const char* kAcceptButton = "Canvas/StartLoadingScreen/Terms/Body/Content/AcceptButton";
constexpr const char* kPickPopup = "Canvas/TutorialCharacterPanel";
constexpr const char* kMushroomCard = "Canvas/TutorialCharacterPanel/Body/Content/Card1";
const glm::vec2 kStick{270.0f, 800.0f};

bool Shown(playtest::Driver& driver, const char* path) {
    engine::SceneObject* object = driver.Find(path);
    return object && object->ActiveInHierarchy();
}

rw::TutorialManager* Tutorial(playtest::Driver& driver) {
    return driver.SceneName() == "TUTORIAL" ? driver.World().FindObjectOfType<rw::TutorialManager>() : nullptr;
}

int Step(playtest::Driver& driver) {
    rw::TutorialManager* tutorial = Tutorial(driver);
    return tutorial ? tutorial->TutorialLevel : -1;
}

void TapTwice(playtest::Driver& driver, const char* path) {
    ASSERT_TRUE(driver.TapObject(path)) << path;
    driver.TapObject(path);
}

// The nearest placed enemy still standing, if any.
const rw::EnemyController* NearestEnemy(rw::TutorialManager& tutorial, glm::vec3 from) {
    const rw::EnemyController* nearest = nullptr;
    float best = std::numeric_limits<float>::max();
    for (const auto& enemy : tutorial.Enemy->enemies) {
        if (!enemy || !enemy->Owner().ActiveInHierarchy() || !enemy->IsAlive()) continue;
        float distance = glm::distance(enemy->Owner().Position(), from);
        if (distance < best) best = distance, nearest = enemy.Get();
    }
    return nearest;
}

// What a player does: walk the circle toward the nearest enemy (forward while there is none), stand still once close so
// the heroes fight, and take the mushroom whenever it is offered.
void PlayOneBeat(playtest::Driver& driver) {
    rw::TutorialManager* tutorial = Tutorial(driver);
    if (!tutorial) return driver.RunFor(kBurstSeconds);
    if (Shown(driver, kPickPopup) && driver.TapObject(kMushroomCard)) {
        driver.TapObject(kMushroomCard);
        return driver.RunFor(kBurstSeconds);
    }
    rw::TutorialSquad* squad = tutorial->Squad.Get();
    glm::vec3 circle = squad && squad->circle ? squad->circle->Position() : glm::vec3(0.0f);
    const rw::EnemyController* enemy = squad ? NearestEnemy(*tutorial, circle) : nullptr;
    // With no enemy in the field yet the player tries the stick forward, as the hint asks.
    glm::vec3 to = enemy ? enemy->Owner().Position() - circle : glm::vec3(0.0f, 0.0f, 2.0f * kReach);
    to.y = 0.0f;
    if (glm::length(to) < kReach) return driver.RunFor(kBurstSeconds);
    glm::vec2 screen = glm::normalize(glm::vec2(to.x, -to.z)) * kStickPixels;
    driver.Drag(kStick, kStick + screen, 0.1f, kBurstSeconds);
}

bool PlayUntil(playtest::Driver& driver, const std::function<bool()>& done, float seconds) {
    for (float spent = 0.0f; spent < seconds; spent += kBurstSeconds) {
        if (done()) return true;
        PlayOneBeat(driver);
    }
    return done();
}

} // namespace

TEST(FirstMinutesJourney, ANewPlayerPlaysTheBattleTutorialAndTheMenuGuideByTouch) {
    playtest::Driver driver;
    driver.Boot();
    driver.RunFor(1.0f);
    TapTwice(driver, kAcceptButton);
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "TUTORIAL"; }, kBootSeconds));

    driver.RunFor(8.0f); // standing still: the hint waits for the first move
    EXPECT_EQ(Step(driver), 1);
    ASSERT_TRUE(PlayUntil(
        driver, [&] { return Step(driver) >= 6; }, 60.0f))
        << "stuck at step " << Step(driver);
    ASSERT_TRUE(PlayUntil(
        driver, [&] { return Step(driver) >= kFinaleStep; }, kTutorialSeconds))
        << "stuck at step " << Step(driver);
    EXPECT_EQ(Tutorial(driver)->mushroomCount, 3);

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
