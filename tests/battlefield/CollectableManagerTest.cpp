// The box spawner's countdown: only running time counts, a pause near the end starts it over, the
// portal room places nothing, and each box takes a free prop point and joins the enemy registry.
#include "BattlefieldFixture.h"

#include "battlefield/maps/MapGenerator.h"
#include "battlefield/pickups/CollectableManager.h"

using namespace bftest;

namespace {

struct BoxFixture : BattlefieldFixture {
    rw::CollectableManager* boxes = nullptr;
    rw::MapGenerator* maps = nullptr;

    void SetUp() override {
        BattlefieldFixture::SetUp();
        boxes = &world->CreateObject("Boxes").AddComponent<rw::CollectableManager>();
        maps = &world->CreateObject("Maps").AddComponent<rw::MapGenerator>();
        game->CollectableManager = boxes;
        game->MapGenerator = maps;
        for (int i = 0; i < 3; ++i) {
            rw::Point point;
            point.SpawnTransform = world->CreateObject("Point");
            point.SpawnTransform->SetPosition({10.0f * static_cast<float>(i + 1), 0, 20});
            maps->points.push_back(point);
        }
        maps->points[1].IsEmpty = false; // a prop stands there
        pool->Pools = {{rw::ObjectType::Box, EnemyTemplate("Box"), 5, 0}};
        pool->Initialize();
    }
    size_t Boxes() const { return registry->enemies.size(); }
    void Raise(rw::EventTypes type) { rw::EventManager::InvokeEvent(type); }
};

} // namespace

TEST_F(BoxFixture, OnlyRunningTimeCountsTowardTheNextBox) {
    Raise(rw::EventTypes::Resume);
    Run(4.9f);
    EXPECT_EQ(Boxes(), 0u);
    Run(0.15f);
    ASSERT_EQ(Boxes(), 1u);
    Run(3.0f);
    Raise(rw::EventTypes::Pause);
    Run(10.0f);
    EXPECT_EQ(Boxes(), 1u);
    Raise(rw::EventTypes::Resume);
    Run(1.9f);
    EXPECT_EQ(Boxes(), 1u);
    Run(0.2f);
    EXPECT_EQ(Boxes(), 2u);
    EXPECT_FALSE(maps->points[1].IsEmpty);
    for (const rw::Point& point : maps->points)
        EXPECT_FALSE(point.IsEmpty); // both free points now hold a box
}

TEST_F(BoxFixture, APauseCloseToTheEndStartsTheCountdownOver) {
    Raise(rw::EventTypes::Resume);
    Run(4.85f);
    Raise(rw::EventTypes::Pause);
    Raise(rw::EventTypes::Resume);
    Run(4.8f);
    EXPECT_EQ(Boxes(), 0u);
    Run(0.3f);
    EXPECT_EQ(Boxes(), 1u);
}

TEST_F(BoxFixture, ALongFrameMakesOneBoxAndThePortalRoomNone) {
    Raise(rw::EventTypes::Resume);
    for (int i = 0; i < 30; ++i)
        world->Step(0.25f); // stalled frames: the first box, then a countdown from 0 again
    EXPECT_EQ(Boxes(), 1u);
    Raise(rw::EventTypes::ChapterUp);
    EXPECT_TRUE(boxes->isOnPortal);
    Raise(rw::EventTypes::Resume);
    Run(12.0f);
    EXPECT_EQ(Boxes(), 1u);
}
