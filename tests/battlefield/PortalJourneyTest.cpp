// The portal room and the jump: a won chapter shows a random choice of distinct portals, entering
// one pauses, jumps and then builds that colour's map, whose navigation mesh agents walk.
#include "BattlefieldFixture.h"

#include "battlefield/maps/MapGenerator.h"
#include "battlefield/maps/PortalBase.h"
#include "battlefield/pickups/CollectableManager.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavShape.h"
#include "engine/navigation/NavSurface.h"

#include <set>

using namespace bftest;
using rw::MapType;

namespace {

constexpr float kGround = 90.0f; // units across a map's ground

// Builds a portal room with three slots, five portals and five maps, each map having one kind of
// obstacle part for four anchors. The generator finds the box spawner through game, and the
// squad's circle starts at the origin, at least 10 units from each slot and so out of every
// portal's reach.
struct PortalFixture : BattlefieldFixture {
    rw::MapGenerator* maps = nullptr;
    engine::NavSurface* surface = nullptr;

    // The plane shape is what the navigation mesh is built from, so a map without it would give
    // agents nothing to walk on.
    engine::SceneObject& Ground(const std::string& name, float size, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& ground = world->CreateObject(name, parent);
        auto& shape = ground.AddComponent<engine::NavShape>();
        shape.kind = engine::NavShapeKind::Plane;
        shape.size = {size, 0.0f, size};
        return ground;
    }
    // A map part: an obstacle off its anchor, so each quarter turn puts it elsewhere.
    engine::SceneObject& Part(const std::string& name) {
        engine::SceneObject& part = world->CreateObject(name);
        part.SetActive(false);
        auto& rock = part.AddComponent<engine::NavShape>();
        // With the size below, the rock covers x from 2.5 to 5.5 and y from 0 to 2 around its
        // anchor. A quarter turn moves it to another side of the anchor.
        rock.center = {4.0f, 1.0f, 0.0f};
        rock.size = {3.0f, 2.0f, 3.0f};
        // Marks the rock's ground as closed, so paths have to lead around it.
        rock.area = engine::NavigationSystem::kNotWalkableArea;
        return part;
    }

    void SetUp() override {
        BattlefieldFixture::SetUp();
        surface = &world->CreateObject("NavMesh").AddComponent<engine::NavSurface>();
        maps = &world->CreateObject("MapGenerator").AddComponent<rw::MapGenerator>();
        game->MapGenerator = maps;
        game->CollectableManager = world->CreateObject("Boxes").AddComponent<rw::CollectableManager>();
        maps->navMesh = *surface;
        maps->envParent = world->CreateObject("Environment");
        maps->selectMap = Ground("PortalRoom", 30.0f);
        // The order matters: tests look a map up by the number of its type, and the first entry is
        // taken as Green.
        for (MapType type : {MapType::Green, MapType::Yellow, MapType::Blue, MapType::Purple, MapType::Red}) {
            std::string name(engine::EnumName(type));
            engine::SceneObject& portal = world->CreateObject(name + "Portal");
            auto& base = portal.AddComponent<rw::PortalBase>();
            base.type = type;
            base.value = 10.0f;
            portal.SetActive(false);
            maps->portals.emplace_back(portal);
            rw::Maps map;
            map.Map = Ground(name, kGround);
            // Maps start hidden, so an active one shows that the generator chose it.
            map.Map->SetActive(false);
            map.Parts = {Part(name + "Rocks")};
            maps->maps.push_back(map);
        }
        // Three slots for five portals, so each visit has to leave two colours out.
        for (float x : {-8.0f, 0.0f, 8.0f}) {
            // Slots are children of the room, and a shown portal is placed under one of them,
            // which lets a test tell slots apart by the portal's parent.
            engine::SceneObject& slot = world->CreateObject("Slot", maps->selectMap.Get());
            slot.SetLocalPosition({x, 0.0f, 10.0f});
            maps->portalParents.emplace_back(slot);
        }
        // The anchors stand 20 out on both axes. A rock reaches at most 5.5 from its anchor, so
        // whatever its turn it stays on the ground, which reaches 45 each way.
        for (glm::vec3 anchor :
             {glm::vec3(-20, 0, -20), glm::vec3(20, 0, -20), glm::vec3(-20, 0, 20), glm::vec3(20, 0, 20)}) {
            engine::SceneObject& main = world->CreateObject("Anchor");
            main.SetPosition(anchor);
            maps->SpawnPoints.push_back({main, {}});
        }
        squad->CircleAreaController->Owner().SetPosition({0, 0, 0});
    }
    // Returns the active portals in the order of the generator's list, not in slot order.
    std::vector<rw::PortalBase*> ShownPortals() const {
        std::vector<rw::PortalBase*> shown;
        for (auto& portal : maps->portals)
            if (portal->ActiveSelf()) shown.push_back(portal->GetComponent<rw::PortalBase>());
        return shown;
    }
};

} // namespace

TEST_F(PortalFixture, ANewRunStandsOnTheGreenMapWithFourQuarterTurnedParts) {
    save->mapType = MapType::Green;
    maps->Initialize();
    // The mesh is built a frame after the map is chosen, so the check at the end needs this step.
    world->Step(kFrame);
    EXPECT_TRUE(maps->maps[0].Map->ActiveSelf());
    EXPECT_FALSE(maps->selectMap->ActiveSelf());
    for (auto& part : maps->parts) {
        ASSERT_TRUE(part);
        float yaw = part->LocalEulerAngles().y;
        // Finds the nearest multiple of 90: a yaw of 269.9999 gives 3 and so 270, while 45 would
        // miss its nearest multiple by far more than the tolerance.
        float quarter = std::round(yaw / 90.0f) * 90.0f;
        EXPECT_NEAR(yaw, quarter, 1e-3f);
    }
    EXPECT_TRUE(world->Get<engine::NavigationSystem>().HasMesh());
}

TEST_F(PortalFixture, ThePortalRoomOffersDistinctColoursInItsSlots) {
    maps->Initialize();
    // The choice is random, so one visit would prove little. Repeating it also shows that portals
    // from the last visit are hidden again, or more than three would be active.
    for (int round = 0; round < 10; ++round) {
        rw::EventManager::InvokeEvent(rw::EventTypes::ChapterUp);
        auto shown = ShownPortals();
        ASSERT_EQ(shown.size(), 3u);
        std::set<engine::SceneObject*> slots;
        for (auto* portal : shown)
            slots.insert(portal->Owner().Parent());
        // A set drops duplicates, so three entries mean that no two portals share a slot.
        EXPECT_EQ(slots.size(), 3u);
        EXPECT_TRUE(game->CollectableManager->isOnPortal);
        // Leaves the room for a normal map, which must let the box spawner work again before the
        // next round.
        maps->SelectMap(MapType::Green);
        EXPECT_FALSE(game->CollectableManager->isOnPortal);
    }
}

TEST_F(PortalFixture, EnteringAPortalJumpsThenBuildsItsMapWhoseMeshAgentsWalk) {
    maps->Initialize();
    world->Step(kFrame);
    engine::SceneObject& hero = Hero({0, 0, 0}).Owner();
    Hero({1, 0, 0});
    rw::EventManager::InvokeEvent(rw::EventTypes::ChapterUp);
    Run(0.1f);
    rw::PortalBase* portal = ShownPortals().front();
    // Taken now as a copy, because the portal is hidden once the new map stands.
    glm::vec3 door = portal->Owner().Position();
    auto& circle = squad->CircleAreaController->Owner();

    circle.SetPosition(door + glm::vec3(2.0f, 0.0f, 0.0f)); // exactly 2 away: not yet
    Run(0.1f);
    EXPECT_TRUE(portal->canJump);
    // The entry test is strict: 2 units is outside and 1.99 is inside.
    circle.SetPosition(door + glm::vec3(1.99f, 0.0f, 0.0f));
    world->Step(kFrame);
    // The flag drops on entry, so a circle that stays within reach does not start a second jump.
    EXPECT_FALSE(portal->canJump);
    Run(1.9f);
    // A little over 1.9 s after entry the run is paused and the squad has sunk below the ground,
    // but the map has not changed yet.
    EXPECT_EQ(events->raised, (std::vector<std::string>{"Pause", "PortalJumpStart"}));
    EXPECT_LT(hero.Position().y, 0.0f);
    Run(0.2f);
    // The portal opens about 2 s after entry. The exact list also proves that no event was raised
    // twice.
    EXPECT_EQ(events->raised, (std::vector<std::string>{"Pause", "PortalJumpStart", "Resume", "SetPortalBuffs"}));
    EXPECT_EQ(maps->mapType, portal->type);
    EXPECT_EQ(save->mapType, portal->type);
    EXPECT_TRUE(ShownPortals().empty());
    // Uses the type as an index, which relies on the order in which the fixture filled the maps.
    EXPECT_TRUE(maps->maps[static_cast<size_t>(portal->type)].Map->ActiveSelf());

    world->Step(kFrame); // the mesh is rebuilt a frame after the map changed
    auto& walker = world->CreateObject("Walker").AddComponent<engine::NavAgent>();
    walker.speed = 8.0f;
    ASSERT_TRUE(walker.Warp({-30, 0, -30}));
    ASSERT_TRUE(walker.SetDestination({30, 0, 30}));
    // The straight line is about 85 units, which takes 10.6 s at speed 8; the rest is for getting
    // around rocks.
    Run(15.0f);
    EXPECT_LT(glm::distance(walker.Owner().Position(), glm::vec3(30, 0, 30)), 0.5f);
}

// The timer may run out a frame before the jump ends: the squad placed on the new map then stays
// there, not carried back under it by the rest of the jump.
TEST_F(PortalFixture, AJumpStillInTheAirWhenThePortalOpensLeavesTheHeroWhereTheNewMapPlacesIt) {
    maps->Initialize();
    world->Step(kFrame);
    engine::SceneObject& hero = Hero({0, 0, 0}).Owner();
    rw::EventManager::InvokeEvent(rw::EventTypes::ChapterUp);
    Run(0.1f);
    rw::PortalBase* portal = ShownPortals().front();
    squad->CircleAreaController->Owner().SetPosition(portal->Owner().Position());
    world->Step(kFrame);
    ASSERT_FALSE(portal->canJump);
    Run(1.9f);
    ASSERT_LT(hero.Position().y, 0.0f) << "still in the jump";
    // Called by hand before the portal's own wait is over, so that the map changes while the
    // hero's jump is still running.
    portal->EventTrigger();
    const glm::vec3 slot{0.0f, 0.0f, 2.7f};
    hero.SetPosition(slot); // as the squad places its members on the new map
    // Long enough for what was left of the jump to play out, had it not been stopped.
    Run(0.5f);
    EXPECT_GT(hero.Position().y, -0.1f);
    // Height is left out here as it has its own check; one unit leaves the hero room for small
    // moves of its own.
    EXPECT_LT(glm::distance(glm::vec2(hero.Position().x, hero.Position().z), glm::vec2(slot.x, slot.z)), 1.0f);
}
