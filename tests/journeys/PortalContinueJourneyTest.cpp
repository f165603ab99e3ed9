// Journey by touch through a first chapter into the portal room: the player picks cards, keeps the
// squad clear of the horde while gathering orbs, buys what the item shop's gold covers and walks the
// circle into a portal; the game is killed after the jump, and the run continued from the menu has
// the same squad, picks, items, stats, map and chapter.
#include "battlefield/maps/MapGenerator.h"
#include "battlefield/maps/PortalBase.h"
#include "battlefield/waves/WaveManager.h"
#include "characters/draft/InGameSaveableCards.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/PlayerController.h"
#include "characters/heroes/PlayerVariables.h"
#include "characters/items/ItemSpecificEfects.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/pool/ObjectPool.h"
#include "core/save/SaveRecord.h"
#include "engine/data/Json.h"
#include "engine/data/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "interface/battle/ItemButtonView.h"
#include "playtest/autoplay/AutoPlayer.h"
#include "playtest/driver/Driver.h"
#include "playtest/gallery/Gallery.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

constexpr float kStepSeconds = 0.5f;
constexpr float kRunLimitSeconds = 240.0f;
constexpr float kJumpSeconds = 4.0f;
constexpr float kBootSeconds = 6.0f;
constexpr glm::vec2 kStick{270.0f, 760.0f}; // where the thumb rests on the battlefield
constexpr float kStickReach = 110.0f;       // screen pixels the thumb pushes
constexpr const char* kCardPick = "Canvas/GamePanel/Body/CardPick";
constexpr const char* kCards[] = {"Canvas/GamePanel/Body/CardPick/Body/Content/Cards/Card0",
                                  "Canvas/GamePanel/Body/CardPick/Body/Content/Cards/Card1",
                                  "Canvas/GamePanel/Body/CardPick/Body/Content/Cards/Card2"};
constexpr const char* kShop = "Canvas/GamePanel/Body/ItemShop";
constexpr const char* kNextChapter = "Canvas/GamePanel/Body/ItemShop/Body/Content/Next";
constexpr const char* kCloseAdvertisement = "ServicesModal/AdCard/Close";
constexpr const char* kContinue = "Canvas/ContinuePanel/Body/Content/ContinueButton";

bool Shown(playtest::Driver& driver, const char* path) {
    engine::SceneObject* object = driver.Find(path);
    return object && object->ActiveInHierarchy();
}

// What a continued run must bring back.
struct RunState {
    std::vector<std::string> squad; // hero kinds, sorted
    std::string picks, items, stats;
    rw::MapType map = rw::MapType::Green;
    int chapter = -1;

    bool operator==(const RunState&) const = default;
};

RunState Snapshot(playtest::Driver& driver) {
    engine::World& world = driver.World();
    RunState state;
    if (auto* squad = world.FindObjectOfType<rw::SquadManager>())
        for (const auto& hero : squad->Players)
            if (hero)
                if (auto* variables = hero->Owner().GetComponent<rw::PlayerVariables>())
                    state.squad.emplace_back(engine::EnumName(variables->ObjectType));
    std::sort(state.squad.begin(), state.squad.end());
    if (auto* picks = world.FindObjectOfType<rw::InGameSaveableCards>())
        state.picks = engine::ToJson(picks->MyCharacters) + engine::ToJson(picks->MySkills);
    if (auto* picks = world.FindObjectOfType<rw::InGameSaveableCards>()) state.items = engine::ToJson(picks->MyItems);
    if (auto* items = world.FindObjectOfType<rw::ItemSpecificEfects>()) state.stats = items->ToText();
    if (auto* map = world.FindObjectOfType<rw::MapGenerator>()) state.map = map->mapType;
    if (auto* waves = world.FindObjectOfType<rw::WaveManager>()) state.chapter = waves->WaveCount;
    return state;
}

// A hero the battle can field when one is offered (the squad grows), else the first card.
void PickACard(playtest::Driver& driver) {
    if (auto* pool = driver.World().FindObjectOfType<rw::ObjectPool>())
        for (const char* card : kCards) {
            std::string name = driver.LabelText(std::string(card) + "/Title");
            for (const rw::ObjectPool::Pool& entry : pool->Pools)
                if (name == engine::EnumName(entry.Type) && entry.Size > 0 && driver.TapObject(card)) return;
        }
    for (const char* card : kCards)
        if (driver.TapObject(card)) return;
}

// In the shop: every item the gold covers, left to right, then the next chapter.
void Shop(playtest::Driver& driver) {
    for (rw::ItemButtonView* item : driver.World().FindObjectsOfType<rw::ItemButtonView>())
        if (driver.TapObject(item->Owner())) driver.RunFor(kStepSeconds);
    driver.TapObject(kNextChapter);
}

// Pushes the joystick toward the nearest open portal for a moment; false when there is none.
bool WalkToAPortal(playtest::Driver& driver) {
    auto* squad = driver.World().FindObjectOfType<rw::SquadManager>();
    if (!squad || !squad->CircleAreaController) return false;
    glm::vec3 circle = squad->CircleAreaController->Owner().Position();
    const rw::PortalBase* nearest = nullptr;
    for (rw::PortalBase* portal : driver.World().FindObjectsOfType<rw::PortalBase>())
        if (portal->canJump && (!nearest || glm::distance(portal->Owner().Position(), circle) <
                                                glm::distance(nearest->Owner().Position(), circle)))
            nearest = portal;
    if (!nearest) return false;
    glm::vec3 way = nearest->Owner().Position() - circle;
    glm::vec2 push = glm::normalize(glm::vec2(way.x, -way.z)) * kStickReach; // the camera looks along +z
    driver.Drag(kStick, kStick + push, 0.1f, 1.0f);
    return true;
}

bool Jumping(playtest::Driver& driver) {
    for (rw::PortalBase* portal : driver.World().FindObjectsOfType<rw::PortalBase>())
        if (!portal->canJump) return true;
    return false;
}

TEST(PortalContinueJourney, ARunKilledAfterAPortalContinuesWithTheSameSquadItemsStatsMapAndChapter) {
    playtest::Driver driver;
    driver.Boot();
    // A veteran with every permanent upgrade at its top level: the squad lasts and gathers from afar.
    playtest::BootCalendarSeen(driver, R"({"TutorialCount":2,"AcceptTerm":true,"currentLevel":1,"currentEnergy":20,)"
                                       R"("Levels":[5,5,5,5,5,5,5,5,5,5,5]})");
    driver.Preferences().SetInt("Restart", 1);
    driver.Restart();
    ASSERT_TRUE(driver.RunUntil([&] { return Shown(driver, kCardPick); }, kBootSeconds));

    bool jumped = false;
    for (float t = 0.0f; t < kRunLimitSeconds && !jumped; t += kStepSeconds) {
        if (driver.TapObject(kCloseAdvertisement))
            driver.RunFor(kStepSeconds); // an interstitial between chapters, closed at once
        else if (Shown(driver, kCardPick))
            PickACard(driver);
        else if (Shown(driver, kShop))
            Shop(driver);
        else if (!WalkToAPortal(driver))
            playtest::AutoPlayer(driver, {}).PlayFor(kStepSeconds); // fights and gathers as a player does
        driver.RunFor(kStepSeconds);
        jumped = Jumping(driver);
        ASSERT_NE(driver.SceneName(), "") << "the run ended";
    }
    ASSERT_TRUE(jumped) << "no portal was reached";
    driver.RunFor(kJumpSeconds);
    RunState before = Snapshot(driver);
    EXPECT_GE(before.chapter, 1);
    EXPECT_FALSE(before.squad.empty());

    driver.Kill();
    driver.Boot();
    ASSERT_TRUE(driver.RunUntil([&] { return Shown(driver, kContinue); }, kBootSeconds));
    ASSERT_TRUE(driver.TapObject(kContinue));
    driver.RunFor(kJumpSeconds);
    // The continue's interstitial holds the run; once it is closed, a merge replayed from the
    // record settles as it did in the live run.
    if (driver.TapObject(kCloseAdvertisement)) driver.RunFor(kJumpSeconds);
    RunState after = Snapshot(driver);
    EXPECT_EQ(after.squad, before.squad);
    EXPECT_EQ(after.picks, before.picks);
    EXPECT_EQ(after.items, before.items);
    EXPECT_EQ(after.stats, before.stats);
    EXPECT_EQ(after.map, before.map);
    EXPECT_EQ(after.chapter, before.chapter);
    EXPECT_EQ(driver.Errors(), 0);
}

} // namespace
