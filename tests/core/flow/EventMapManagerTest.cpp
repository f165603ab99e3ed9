// The event map's run manager: picks granted three or seven times, one level step per pick, the
// door opening at level 10, and the fight starting only once the squad has crossed into the arena.
#include "core/flow/EventMapManager.h"

#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "engine/platform/Host.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "playtest/driver/MemoryPreferences.h"
#include "playtest/driver/TestClock.h"

#include <gtest/gtest.h>

using namespace rw;

namespace {

// Fixed frame length, so a number of seconds always means the same number of steps.
constexpr float kFrame = 1.0f / 60.0f;

// Counts the events as any listener would, so the totals include the one a test raises itself as
// well as the repeats added by the run manager.
struct Counter {
    int heroes = 0;
    int merged = 0;
    int skills = 0;
    int levelUps = 0;
    void Hero(EventArgs& args) {
        // The cast is unchecked: whoever raises CreatePlayer here must pass PoolTypeArgs.
        // ArcherBig stands for a merge and is counted apart from ordinary heroes.
        auto& pick = static_cast<PoolTypeArgs&>(args);
        (pick.type == ObjectType::ArcherBig ? merged : heroes) += 1;
    }
    void Skill(EventArgs&) { ++skills; }
    void LevelUp() { ++levelUps; }
    Counter() {
        EventManager::RegisterEvent(EventTypes::CreatePlayer, this, &Counter::Hero);
        EventManager::RegisterEvent(EventTypes::CreateSkill, this, &Counter::Skill);
        EventManager::RegisterEvent(EventTypes::LevelUp, this, &Counter::LevelUp);
    }
    // Registrations are held outside this object, so each one has to be taken back with the same
    // event, object and method, or later events would call into a destroyed counter.
    ~Counter() {
        EventManager::UnregisterEvent(EventTypes::CreatePlayer, this, &Counter::Hero);
        EventManager::UnregisterEvent(EventTypes::CreateSkill, this, &Counter::Skill);
        EventManager::UnregisterEvent(EventTypes::LevelUp, this, &Counter::LevelUp);
    }
};

struct EventMapManagerTest : ::testing::Test {
    playtest::TestClock clock;
    playtest::MemoryPreferences preferences;
    engine::Host host;
    std::unique_ptr<engine::World> world;
    EventMapManager* run = nullptr;
    engine::SceneObject* circle = nullptr;
    engine::MeshRenderer* door = nullptr;
    Counter counter;

    // The clock and preferences are put into the host before the world is built from it, and the
    // scene is registered before it is loaded. Build runs as part of that load.
    void SetUp() override {
        host.clock = &clock;
        host.preferences = &preferences;
        world = std::make_unique<engine::World>(host);
        world->RegisterScene("EVENT_MAP", [this](engine::Scene&) { Build(); });
        world->LoadSceneNow("EVENT_MAP");
    }
    // The world goes first, while the clock and preferences it uses still exist. The static
    // instance is then cleared so the next test starts without a manager.
    void TearDown() override {
        world.reset();
        GameManager::Instance = nullptr;
    }
    // Only the squad's circle is needed: an inactive squad holds its place.
    void Build() {
        engine::SceneObject& squadObject = world->CreateObject("Squad");
        squadObject.SetActive(false);
        auto& squad = squadObject.AddComponent<SquadManager>();
        circle = &world->CreateObject("Circle");
        // Stays inactive like the squad; the tests place it by hand to say where the squad stands.
        circle->SetActive(false);
        squad.CircleAreaController = &circle->AddComponent<CircleAreaController>();
        door = &world->CreateObject("Door").AddComponent<engine::MeshRenderer>();
        engine::SceneObject& object = world->CreateObject("EventMapManager");
        run = &object.AddComponent<EventMapManager>();
        run->SquadManager = &squad;
        run->DoorRenderer = door;
        // The set-up test expects exactly these four numbers in firstPos after the manager has put
        // them aside.
        run->Clamp = {-30.0f, 30.0f, -10.0f, 80.0f};
        run->Up = &world->CreateObject("Up");
        // Up and Down start away from the origin so that their arrival there can be seen once the
        // fight begins.
        run->Up->SetLocalPosition({0.0f, 0.0f, 25.0f});
        run->Down = &world->CreateObject("Down");
        run->Down->SetLocalPosition({0.0f, -5.0f, 25.0f});
    }
    // Rounds to the nearest whole frame, so 0.6 seconds gives 36 steps even if the division lands
    // slightly below 36.
    void Run(float seconds) {
        for (int frames = static_cast<int>(std::lround(seconds / kFrame)); frames > 0; --frames)
            world->Step(kFrame);
    }
};

} // namespace

TEST_F(EventMapManagerTest, TheSetUpHoldsTheSquadAndTakesTheFirstLevelStep) {
    world->Step(kFrame);
    EXPECT_FALSE(run->CanDone);
    // The real limits are kept in firstPos and the active ones are zeroed, which holds the squad
    // until the fight starts.
    EXPECT_EQ(run->Clamp, glm::vec4(0.0f));
    EXPECT_EQ(run->firstPos, glm::vec4(-30.0f, 30.0f, -10.0f, 80.0f));
    Run(0.6f);
    EXPECT_EQ(run->squadLevel, 1);
    EXPECT_EQ(counter.levelUps, 1);
}

TEST_F(EventMapManagerTest, AHeroPickCountsThreeTimesASkillSevenAndEachPickOneLevel) {
    // Lets the first level step finish, so the picks below start from level 1.
    Run(0.6f);
    EventManager::InvokeEvent(EventTypes::CreatePlayer, PoolTypeArgs(ObjectType::Archer));
    // One event is raised here and two more follow from the manager; for a skill it is one and
    // six. A merged hero is not repeated.
    EXPECT_EQ(counter.heroes, 3);
    EventManager::InvokeEvent(EventTypes::CreatePlayer, PoolTypeArgs(ObjectType::ArcherBig));
    EXPECT_EQ(counter.merged, 1);
    EventManager::InvokeEvent(EventTypes::CreateSkill, PoolTypeArgs(ObjectType::MeteorSkill));
    EXPECT_EQ(counter.skills, 7);
    Run(0.6f);
    // Two picks, two steps: the merge's own raise started none.
    EXPECT_EQ(run->squadLevel, 3);
    EXPECT_EQ(counter.levelUps, 3);
}

TEST_F(EventMapManagerTest, LevelTenOpensTheDoorAndTheFightWaitsForTheSquadToCrossIntoTheArena) {
    Run(0.6f);
    // Nine picks on top of the first step reach level 10. The wait after each lets its level step
    // finish before the next pick.
    for (int pick = 0; pick < 9; ++pick) {
        EventManager::InvokeEvent(EventTypes::CreateSkill, PoolTypeArgs(ObjectType::MeteorSkill));
        Run(0.6f);
    }
    EXPECT_EQ(run->squadLevel, EventMapManager::kDoorLevel);
    EXPECT_FALSE(run->CanDone);
    // The tenth pick: no further offer, the door dissolves.
    EventManager::InvokeEvent(EventTypes::CreateSkill, PoolTypeArgs(ObjectType::MeteorSkill));
    Run(0.1f);
    EXPECT_TRUE(run->CanDone);
    EXPECT_TRUE(run->isGameStart);
    EXPECT_EQ(counter.levelUps, EventMapManager::kDoorLevel);
    // Comes on top of the 0.1 seconds already run, so the dissolve has had its full time and must
    // have stopped at 1.
    Run(EventMapManager::kDissolveSeconds);
    EXPECT_FLOAT_EQ(door->material.Dissolve(), 1.0f);

    // The line into the arena lies between 19 and 20.5. A whole second at 19 shows that waiting
    // alone doesn't start the fight.
    circle->SetLocalPosition({0.0f, 0.0f, 19.0f});
    Run(1.0f);
    EXPECT_FALSE(run->EventMapStart);
    EXPECT_EQ(run->Clamp, glm::vec4(0.0f));
    circle->SetLocalPosition({0.0f, 0.0f, 20.5f});
    // Long enough for the crossing to be noticed and for both halves to travel to the origin.
    Run(2.5f);
    EXPECT_TRUE(run->EventMapStart);
    EXPECT_EQ(run->Clamp, run->firstPos);
    EXPECT_NEAR(glm::length(run->Up->Position()), 0.0f, 1e-3f);
    EXPECT_NEAR(glm::length(run->Down->Position()), 0.0f, 1e-3f);
}

TEST_F(EventMapManagerTest, AWinPausesTheRunAndClosesThePortalFlag) {
    Run(0.6f);
    // Set by hand so that the win has a running state to clear.
    run->isGameStart = true;
    EventManager::InvokeEvent(EventTypes::Win);
    EXPECT_FALSE(run->isGameStart);
    EXPECT_FALSE(run->IsSelectedPortal);
}
