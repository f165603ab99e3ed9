// Orbs: the pick-up radius, the rewards by run state, pulls at a chapter end and by the magnet,
// a spawn jump that is killed with the orb, and the gold orb's own rules.
#include "BattlefieldFixture.h"

#include "battlefield/pickups/Collectible.h"
#include "battlefield/pickups/GoldCollectible.h"
#include "characters/items/ItemSpecificEfects.h"
#include "engine/tweens/Tweens.h"

using namespace bftest;
using rw::Collectible;

namespace {

// Two pools share one fixture: plain orbs under the Collectible key and gold orbs under Box. The
// pick-up radius is 4, and the squad's circle is parked 20 units behind the origin. Tests place
// their own heroes, so an orb without a hero near it moves only when an event pulls it.
struct OrbFixture : BattlefieldFixture {
    void SetUp() override {
        BattlefieldFixture::SetUp();
        engine::SceneObject& orb = world->CreateObject("Orb");
        orb.SetActive(false);
        orb.AddComponent<Collectible>();
        engine::SceneObject& goldOrb = world->CreateObject("GoldOrb");
        goldOrb.SetActive(false);
        goldOrb.AddComponent<rw::GoldCollectible>().type = rw::ObjectType::Box; // its own pool key here
        pool->Pools = {{rw::ObjectType::Collectible, orb, 4, 0}, {rw::ObjectType::Box, goldOrb, 2, 0}};
        pool->Initialize();
        squad->collectibleRadius = 4.0f;
        squad->CircleAreaController->Owner().SetPosition({0, 0, -20});
    }
    // Hands out the orb without initialising it, so a test can attach something to it first. The
    // pool's answer is dereferenced unchecked: kind must be one of the two pooled above, with an
    // object left.
    Collectible& Orb(glm::vec3 position, rw::ObjectType kind = rw::ObjectType::Collectible) {
        engine::SceneObject* orb = pool->SpawnFromPool(kind, position, {});
        return *orb->GetComponent<Collectible>();
    }
    // An inactive object counts as returned; the pool's own queue is not looked at.
    static bool Pooled(const Collectible& orb) { return !orb.Owner().ActiveSelf(); }
};

} // namespace

TEST_F(OrbFixture, AHeroAtThePickUpRadiusDrawsTheOrbAndOneJustOutsideDoesNot) {
    Hero({0, 0, 4.0f});
    // Spawned 3 up and 4 across, it would be 5 away if its height counted.
    Collectible& reached = Orb({0, 3, 0}); // put on the ground, so exactly 4 away
    reached.Initialize();
    // 8.01 minus the hero's 4 leaves 4.01, just past the radius.
    Collectible& missed = Orb({0, 0, 8.01f});
    missed.Initialize();
    Run(3.0f);
    EXPECT_TRUE(Pooled(reached));
    EXPECT_FALSE(Pooled(missed));
    EXPECT_EQ(events->exp, 1);
    EXPECT_EQ(events->gold, 1);
}

TEST_F(OrbFixture, ArrivalWhilePausedGivesGoldOnlyAndTheXpItemDoublesExperience) {
    auto& items = world->CreateObject("Items").AddComponent<rw::ItemSpecificEfects>();
    game->ItemSpecificEfects = items;
    Hero({0, 0, 0});
    struct Case {
        bool running;
        bool xp;
        int exp;
    };
    // The plain case comes last, so doubling left over from the case before it would show as 2
    // instead of 1.
    for (Case c : {Case{false, false, 0}, Case{true, true, 2}, Case{true, false, 1}}) {
        // The log adds up over the whole test, so each case starts it from zero.
        events->exp = events->gold = 0;
        items.XP = c.xp;
        game->isGameStart = c.running;
        Collectible& orb = Orb({0.5f, 0, 0}); // within arrival distance: no flight step is needed
        orb.Initialize();
        Run(0.1f);
        EXPECT_TRUE(Pooled(orb));
        EXPECT_EQ(events->exp, c.exp) << c.running << c.xp;
        EXPECT_EQ(events->gold, 1);
    }
}

TEST_F(OrbFixture, ChapterEndPullsLyingOrbsForGoldAndLossReturnsThemEmptyHanded) {
    // No hero exists in this test, so the win alone can bring the orb in.
    Collectible& lying = Orb({30, 0, 30});
    lying.Initialize();
    rw::EventManager::InvokeEvent(rw::EventTypes::Win);
    Run(0.6f);
    EXPECT_TRUE(Pooled(lying));
    EXPECT_EQ(events->gold, 1);
    EXPECT_EQ(events->exp, 0);

    Collectible& lost = Orb({30, 0, 30});
    lost.Initialize();
    rw::EventManager::InvokeEvent(rw::EventTypes::Lose);
    // Checked without running a frame: the loss has to return the orb inside the event call.
    EXPECT_TRUE(Pooled(lost));
    // Still the one gold from the first orb, as the counter was not reset.
    EXPECT_EQ(events->gold, 1);
}

TEST_F(OrbFixture, AKilledSpawnJumpNeverSetsUpThePulledOrbAgain) {
    Collectible& orb = Orb({30, 0, 30});
    // The spawner's jump, whose completion sets the orb up: it outlasts the magnet's half-second pull.
    engine::Tweens::Jump(orb.Owner(), {31, 0, 31}, 2.0f, 1, 0.8f).OnComplete([&orb] { orb.Initialize(); });
    // Setting the orb up by hand lets the magnet pull it while the jump still has 0.8 s to go. The
    // pull ends about 0.3 s before the jump would, so a jump left alive would initialise an orb
    // already in the pool.
    orb.Initialize();
    rw::EventManager::InvokeEvent(rw::EventTypes::MagnetEvent);
    Run(1.5f);
    EXPECT_TRUE(Pooled(orb));
    EXPECT_EQ(events->gold, 1);
    EXPECT_EQ(events->exp, 1);
    // The counts must be zero after the jump's full time has passed: a pooled orb that still
    // listened would answer the next magnet or win.
    EXPECT_EQ(rw::EventManager::HandlerCount(rw::EventTypes::MagnetEvent), 0);
    EXPECT_EQ(rw::EventManager::HandlerCount(rw::EventTypes::Win), 0);
}

TEST_F(OrbFixture, TheGoldOrbIgnoresMagnetsAndVanishesAfterTenSecondsPausedOrNot) {
    game->isGameStart = false;
    Collectible& gold = Orb({30, 0, 30}, rw::ObjectType::Box);
    gold.Initialize();
    rw::EventManager::InvokeEvent(rw::EventTypes::MagnetEvent);
    Run(9.9f);
    EXPECT_FALSE(Pooled(gold));
    // Only the distance from the spawn position is checked, so the orb may rest one unit off it
    // but must not have followed the magnet.
    EXPECT_NEAR(glm::distance(gold.Owner().Position(), glm::vec3(30, 0, 30)), 1.0f, 1e-3f);
    Run(0.2f);
    EXPECT_TRUE(Pooled(gold));
    EXPECT_EQ(events->gold, 0);
}

TEST_F(OrbFixture, FlightSpeedGrowsByOneAndAHalfPerStep) {
    // Three units from the orb, inside the radius of 4, so the flight starts by itself.
    Hero({0, 0, 200});
    Collectible& orb = Orb({0, 0, 197});
    orb.Initialize();
    int steps = 0;
    float last = orb.speed;
    for (int frame = 0; frame < 30; ++frame) {
        world->Step(kFrame);
        // Counts changes of speed, not frames, because the frames before the flight begins leave
        // the speed alone.
        if (orb.speed != last) ++steps;
        last = orb.speed;
    }
    // Without this the formula below would also hold for an orb that never moved: 0 steps give
    // 1.0.
    EXPECT_GT(steps, 5);
    // Six steps, for example, give 1 + 1.5 * 6 = 10.
    EXPECT_FLOAT_EQ(orb.speed, 1.0f + 1.5f * static_cast<float>(steps));
}
