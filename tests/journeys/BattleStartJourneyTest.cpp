// Journeys into a restarted run: its first card offer comes before anything the menu would show,
// and each hero's health row stands with that hero on the battlefield.
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "core/pool/ObjectPool.h"
#include "core/save/SaveRecord.h"
#include "engine/data/Json.h"
#include "engine/data/Reflect.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/RectTransform.h"
#include "interface/battle/HeartRowFollower.h"
#include "journeys/MenuJourney.h"
#include "playtest/driver/Driver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// An upper bound, not a fixed wait: RunUntil returns as soon as the game scene is reached. The two
// durations below are always run in full.
constexpr float kBootSeconds = 6.0f;
constexpr float kSettleSeconds = 2.0f;
constexpr float kFightSeconds = 3.0f;
constexpr const char* kCardPick = "Canvas/GamePanel/Body/CardPick";
constexpr const char* kCards[] = {"Canvas/GamePanel/Body/CardPick/Body/Content/Cards/Card0",
                                  "Canvas/GamePanel/Body/CardPick/Body/Content/Cards/Card1",
                                  "Canvas/GamePanel/Body/CardPick/Body/Content/Cards/Card2"};
constexpr const char* kWeekly = "Canvas/WeeklyRewards";
constexpr float kRowReach = 40.0f; // screen pixels between a hero's feet and its row's middle

// An object that is not found counts as not shown, and so does an active one under an inactive
// parent.
bool Shown(playtest::Driver& driver, const std::string& path) {
    engine::SceneObject* object = driver.Find(path);
    return object && object->ActiveInHierarchy();
}

// A returning player, with a reward waiting on today's calendar, who tapped Restart last time.
void BootIntoRestartedRun(playtest::Driver& driver) {
    menujourney::BootWithRecord(driver, menujourney::ReturningPlayer(), true);
    ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kBootSeconds));
    driver.RunFor(kSettleSeconds);
}

// Taps the first offered hero whose kind the battle can field.
bool PickAFieldedHero(playtest::Driver& driver) {
    // The cards offered can differ from run to run, so the choice is made by matching each card's
    // title against the enum names of the pool's entries. An entry with Size 0 does not count: if
    // Card0 matches only such an entry, Card1 is tried next. The first match decides, and the
    // result is that of its tap.
    auto* pool = driver.World().FindObjectOfType<rw::ObjectPool>();
    if (!pool) return false;
    for (const char* card : kCards) {
        std::string name = driver.LabelText(std::string(card) + "/Title");
        for (const rw::ObjectPool::Pool& entry : pool->Pools)
            if (name == engine::EnumName(entry.Type) && entry.Size > 0) return driver.TapObject(card);
    }
    return false;
}

TEST(BattleStartJourney, ARestartedRunOffersItsCardsBeforeTheWeeklyCalendarOpens) {
    playtest::Driver driver;
    BootIntoRestartedRun(driver);
    EXPECT_TRUE(Shown(driver, kCardPick));
    EXPECT_FALSE(Shown(driver, kWeekly)) << "the calendar waits for the menu";
    ASSERT_TRUE(PickAFieldedHero(driver));
    driver.RunFor(kFightSeconds);
    // Checked again after the pick, since the calendar must also stay closed once the fight is
    // running.
    EXPECT_FALSE(Shown(driver, kWeekly));
    EXPECT_EQ(driver.Errors(), 0);
}

TEST(BattleStartJourney, EachHealthRowStandsUnderItsHero) {
    playtest::Driver driver;
    BootIntoRestartedRun(driver);
    ASSERT_TRUE(PickAFieldedHero(driver));
    driver.RunFor(kFightSeconds);
    auto* squad = driver.World().FindObjectOfType<rw::SquadManager>();
    ASSERT_TRUE(squad);
    // With at least one hero required here, the row count at the end cannot pass as zero equals
    // zero.
    ASSERT_FALSE(squad->Players.empty());
    engine::Camera* camera = engine::Camera::Main();
    ASSERT_TRUE(camera);
    int rows = 0;
    for (rw::HeartRowFollower* row : driver.World().FindObjectsOfType<rw::HeartRowFollower>()) {
        // Inactive rows belong to no hero on show and would upset the count.
        if (!row->Owner().ActiveInHierarchy()) continue;
        ++rows;
        ASSERT_TRUE(row->target);
        glm::vec3 feet = camera->WorldToScreenPoint(row->target->Position());
        auto corners = engine::ui::RectOf(row->Owner())->ScreenCorners();
        ASSERT_TRUE(corners);
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre: (100, 200) and
        // (180, 220) give (140, 210). With feet at (141, 190) the row passes: 1 pixel off
        // sideways, and 20 below, between 0 and kRowReach. Screen y grows downwards here.
        glm::vec2 middle = ((*corners)[0] + (*corners)[2]) * 0.5f;
        EXPECT_NEAR(middle.x, feet.x, 2.0f) << "centred under the hero";
        EXPECT_GT(middle.y, feet.y) << "below the feet, clear of the overhead bars";
        EXPECT_LT(middle.y - feet.y, kRowReach);
    }
    // The loop judges only the rows it finds; this catches a hero without a row or a row left
    // over.
    EXPECT_EQ(rows, static_cast<int>(squad->Players.size()));
    EXPECT_EQ(driver.Errors(), 0);
}

} // namespace
