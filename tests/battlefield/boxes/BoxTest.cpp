// Boxes and power-ups: a box takes hits only while the run goes, breaks into a power-up by weighted
// chance and always frees its own point; power-ups give and take back their bonus exactly once.
#include "../BattlefieldFixture.h"

#include "battlefield/boxes/BoxController.h"
#include "battlefield/boxes/CollectablePowerUp.h"
#include "battlefield/maps/MapGenerator.h"
#include "core/events/PoolTypeArgs.h"
#include "core/events/SceneObjectArgs.h"

using namespace bftest;

namespace {

constexpr int kBoxHealth = 30;

// Counts PowerUp payloads, the percent points the heroes hold now.
struct PowerLog : engine::Component {
    RW_COMPONENT(PowerLog)
    int power = 0, magnets = 0;
    void OnEnable() override {
        rw::EventManager::RegisterEvent(rw::EventTypes::PowerUp, this, &PowerLog::OnPower);
        rw::EventManager::RegisterEvent(rw::EventTypes::MagnetEvent, this, &PowerLog::OnMagnet);
    }
    // Mirrors OnEnable exactly: a handler left registered would be called on a log that is no
    // longer in use.
    void OnDisable() override {
        rw::EventManager::UnregisterEvent(rw::EventTypes::PowerUp, this, &PowerLog::OnPower);
        rw::EventManager::UnregisterEvent(rw::EventTypes::MagnetEvent, this, &PowerLog::OnMagnet);
    }
    // The payload is signed: a bonus of 5 arrives as 5 and is taken back as -5, so the sum returns
    // to 0. The cast to a reference throws if the payload is of another type.
    void OnPower(rw::EventArgs& a) { power += dynamic_cast<rw::IntArgs&>(a).value; }
    void OnMagnet() { ++magnets; }
};

// A hero that keeps the bonus it was handed directly.
struct BonusHero : rw::PlayerController {
    RW_COMPONENT(BonusHero)
    int held = 0;
    // Replaces the base handler, so the value is only added up and held shows exactly what this
    // hero was handed, less what was taken back.
    void DamageEvent(rw::EventArgs& a) override { held += dynamic_cast<rw::IntArgs&>(a).value; }
};

// Sets up three prop points at x 10, 20 and 30, a pool of three boxes and two power-ups of each of
// three kinds. The circle sits at the origin, over 22 units from the nearest point, so a power-up
// is picked up only once a test puts a hero on its point.
struct BreakableBoxFixture : BattlefieldFixture {
    rw::MapGenerator* maps = nullptr;
    PowerLog* power = nullptr;

    void SetUp() override {
        BattlefieldFixture::SetUp();
        maps = &world->CreateObject("Maps").AddComponent<rw::MapGenerator>();
        game->MapGenerator = maps;
        power = &world->CreateObject("Power").AddComponent<PowerLog>();
        for (int i = 0; i < 3; ++i) {
            rw::Point point;
            point.SpawnTransform = world->CreateObject("Point");
            point.SpawnTransform->SetPosition({10.0f * static_cast<float>(i + 1), 0, 20});
            maps->points.push_back(point);
        }
        squad->collectibleRadius = 3.0f;
        squad->CircleAreaController->Owner().SetPosition({0, 0, 0});
        pool->Pools = {{rw::ObjectType::Box, BoxTemplate(), 3, 0},
                       {rw::ObjectType::AttackCollectable, PowerUpTemplate(rw::ObjectType::AttackCollectable), 2, 0},
                       {rw::ObjectType::SpeedCollectable, PowerUpTemplate(rw::ObjectType::SpeedCollectable), 2, 0},
                       {rw::ObjectType::GoldCollectable, PowerUpTemplate(rw::ObjectType::GoldCollectable), 2, 0}};
        pool->Initialize();
    }
    engine::SceneObject& BoxTemplate() {
        engine::SceneObject& box = world->CreateObject("Box");
        box.SetActive(false);
        auto& data = box.AddComponent<rw::BoxVariables>();
        data.ObjectType = rw::ObjectType::Box;
        // Just one level of health; a test that raises the level has to add the next entry first.
        data.BoxSettings.BoxValues = {{kBoxHealth}};
        box.AddComponent<rw::BoxController>().boxVariables = data;
        return box;
    }
    engine::SceneObject& PowerUpTemplate(rw::ObjectType kind) {
        engine::SceneObject& object = world->CreateObject("PowerUp");
        object.SetActive(false);
        auto& powerUp = object.AddComponent<rw::CollectablePowerUp>();
        // Each kind gives 5 for 5 seconds, and the timed tests below count on both numbers.
        powerUp.powerUpSettings = {.type = kind, .BuffValue = 5, .BuffDuration = 5.0f};
        powerUp.obj = world->CreateObject("Model", &object);
        return object;
    }
    // A box standing on prop point `index`, as the spawner places it.
    rw::BoxController& Box(size_t index, std::vector<rw::BoxController::ItemDrops> drops) {
        rw::Point& point = maps->points[index];
        engine::SceneObject* object =
            pool->SpawnFromPool(rw::ObjectType::Box, point.SpawnTransform->Position(), glm::vec3(0.0f), nullptr);
        auto* box = object->GetComponent<rw::BoxController>();
        box->itemDrops = std::move(drops);
        box->Initialize(0);
        // Ties the box to its entry in the generator's list, which is the one that has to become
        // free again later.
        box->orgPoint = point;
        point.IsEmpty = false;
        registry->SetEnemyList(*box);
        return *box;
    }
    // Damage equal to the full health of level 0, so one hit breaks a fresh box.
    static void Break(rw::BoxController& box) { box.ReceiveDamage(kBoxHealth, rw::AttackType::Default, 0, 0, false); }
    // Finds only active power-ups, so null means that each one is in the pool. Tests keep at most
    // one out at a time, so there is no doubt which is found.
    rw::CollectablePowerUp* Lying() const { return world->FindObjectOfType<rw::CollectablePowerUp>(); }
    size_t Pooled(rw::ObjectType kind) { return pool->PoolDictionary[kind].size(); }
    // The power-up's CreatePlayer handler, after the squad has added the hero.
    void Joined() {
        rw::PoolTypeArgs kind;
        Lying()->GiveBuffToNewPlayer(kind);
    }
    // Adds the hero to the squad but tells no power-up about it; a test calls Joined afterwards,
    // when the new hero is already in the list.
    BonusHero& HeroAt(glm::vec3 position) {
        auto& hero = world->CreateObject("Hero").AddComponent<BonusHero>();
        hero.Owner().SetPosition(position);
        squad->Players.emplace_back(hero);
        return hero;
    }
};

// Each of these lists has a single entry, so the drop is certain and the tests need no luck.
const std::vector<rw::BoxController::ItemDrops> kGold{{rw::ObjectType::GoldCollectable, 1}};
const std::vector<rw::BoxController::ItemDrops> kAttack{{rw::ObjectType::AttackCollectable, 1}};
const std::vector<rw::BoxController::ItemDrops> kSpeed{{rw::ObjectType::SpeedCollectable, 1}};

} // namespace

TEST_F(BreakableBoxFixture, TheDropFollowsTheWeightsAndFallsBackToGold) {
    rw::BoxController& box = Box(0, {{rw::ObjectType::AttackCollectable, 1},
                                     {rw::ObjectType::SpeedCollectable, 1},
                                     {rw::ObjectType::MagnetCollectable, 2}});
    int magnets = 0;
    constexpr int kDraws = 4000;
    for (int i = 0; i < kDraws; ++i)
        magnets += box.PickRandomDrop() == rw::ObjectType::MagnetCollectable;
    // Magnet has 2 of the total weight of 4, so half the draws. Over 4000 draws the usual spread
    // is about 0.008, which makes the tolerance of 0.04 five times that.
    EXPECT_NEAR(magnets / static_cast<float>(kDraws), 0.5f, 0.04f);
    box.itemDrops = {};
    EXPECT_EQ(box.PickRandomDrop(), rw::ObjectType::GoldCollectable);
    // An entry with weight 0 makes the total 0, so nothing can be drawn and gold is the answer, as
    // with an empty list.
    box.itemDrops = {{rw::ObjectType::SpeedCollectable, 0}};
    EXPECT_EQ(box.PickRandomDrop(), rw::ObjectType::GoldCollectable);
}

TEST_F(BreakableBoxFixture, APausedBoxTakesNoDamageAndABrokenOneLeavesThePoolAndRegistry) {
    rw::BoxController& box = Box(0, kGold);
    game->isGameStart = false;
    Break(box);
    EXPECT_FLOAT_EQ(box.health, kBoxHealth);
    game->isGameStart = true;
    Break(box);
    EXPECT_FALSE(box.Owner().ActiveSelf());
    EXPECT_TRUE(registry->enemies.empty());
    ASSERT_NE(Lying(), nullptr);
    EXPECT_EQ(Lying()->Owner().Position(), maps->points[0].SpawnTransform->Position());
    EXPECT_FALSE(maps->points[0].IsEmpty); // taken until the power-up is picked up
}

TEST_F(BreakableBoxFixture, AnEnemyLevelUpSetsAStandingBoxUpOneLevelHigher) {
    rw::BoxController& box = Box(0, kGold);
    box.boxVariables->BoxSettings.BoxValues.push_back({kBoxHealth * 2});
    // Leaves 29 of 30, so the check below tells a full set-up at 60 from 30 points simply added,
    // which would give 59.
    box.ReceiveDamage(1.0f, rw::AttackType::Default, 0, 0, false);
    rw::EventManager::InvokeEvent(rw::EventTypes::EnemyLevelUp);
    EXPECT_EQ(box.level, 1);
    EXPECT_FLOAT_EQ(box.health, static_cast<float>(kBoxHealth * 2));
    EXPECT_TRUE(box.Owner().ActiveSelf());
}

TEST_F(BreakableBoxFixture, GoldIsPaidOnPickUpAndThePowerUpGoesBackAtOnce) {
    Break(Box(0, kGold));
    Hero(maps->points[0].SpawnTransform->Position());
    // Covers the 1.5 s before the power-up looks for a hero and the 0.1 s flight to it, with some
    // time to spare.
    Run(1.5f + 0.2f + 0.15f);
    EXPECT_EQ(events->gold, 5);
    EXPECT_EQ(Lying(), nullptr);
    // The kind has two objects in all, so both being in the pool means that this one is back.
    EXPECT_EQ(Pooled(rw::ObjectType::GoldCollectable), 2u);
    EXPECT_TRUE(maps->points[0].IsEmpty);
}

TEST_F(BreakableBoxFixture, APickedUpPowerUpFreesItsOwnBoxsPointEvenWhenTheBoxWasReused) {
    rw::BoxController& again = Box(0, kGold);
    Break(again);
    // The pool hands the same box out again, onto another point, before the pick-up.
    again.Owner().SetActive(true);
    again.Initialize(0);
    // The box now belongs to another point. The power-up must have kept the first point itself
    // when it dropped; asking the box at pick-up would free point 2 and leave point 0 taken for
    // good.
    again.orgPoint = maps->points[2];
    maps->points[2].IsEmpty = false;
    Hero(maps->points[0].SpawnTransform->Position());
    Run(2.0f);
    EXPECT_EQ(events->gold, 5);
    EXPECT_TRUE(maps->points[0].IsEmpty);
    EXPECT_FALSE(maps->points[2].IsEmpty);
    EXPECT_TRUE(again.Owner().ActiveSelf());
}

TEST_F(BreakableBoxFixture, ABoxWithNoPowerUpToDropFreesItsPoint) {
    Break(Box(1, {{rw::ObjectType::MagnetCollectable, 1}})); // no magnet pool in this scene
    EXPECT_EQ(Lying(), nullptr);
    // No power-up will ever be picked up here to free the point, so the box has to do it while
    // breaking.
    EXPECT_TRUE(maps->points[1].IsEmpty);
}

TEST_F(BreakableBoxFixture, AWinDuringThePickUpFlightGivesNothingAndPoolsItOnce) {
    Break(Box(0, kGold));
    Hero(maps->points[0].SpawnTransform->Position());
    Run(1.5f + 0.05f); // the test found the hero: the 0.1 s flight runs
    // The run stops in the middle of the flight, before the gold is paid, and the win then returns
    // the power-up.
    game->isGameStart = false;
    rw::EventManager::InvokeEvent(rw::EventTypes::Win);
    // Gives the interrupted flight time to finish, in case it was still alive.
    Run(1.0f);
    EXPECT_EQ(events->gold, 0);
    // A second return of the same object would make this 3.
    EXPECT_EQ(Pooled(rw::ObjectType::GoldCollectable), 2u);
}

TEST_F(BreakableBoxFixture, TheAttackBonusLastsItsRunningTimeAcrossAPause) {
    Break(Box(0, kAttack));
    Hero(maps->points[0].SpawnTransform->Position());
    // The pick-up comes at about 1.6 s, so some 0.4 s of the bonus is used up here.
    Run(2.0f);
    EXPECT_EQ(power->power, 5);
    game->isGameStart = false;
    // Twice the bonus's length, so a timer that also ran during the pause would have taken it
    // back.
    Run(10.0f);
    EXPECT_EQ(power->power, 5);
    game->isGameStart = true;
    // About 4.4 of the 5 seconds are used now; the last second takes it to 5.4 and ends the bonus.
    Run(4.0f);
    EXPECT_EQ(power->power, 5);
    Run(1.0f);
    // Zero, not -5: the bonus is taken back once.
    EXPECT_EQ(power->power, 0);
    EXPECT_EQ(Pooled(rw::ObjectType::AttackCollectable), 2u);
}

TEST_F(BreakableBoxFixture, AWinTakesBackASpeedBonusAtOnce) {
    // Read before the pick-up, as the bonus changes the same speed.
    const float base = squad->CircleAreaController->GetAreaSpeed();
    Break(Box(0, kSpeed));
    Hero(maps->points[0].SpawnTransform->Position());
    Run(2.0f);
    EXPECT_FLOAT_EQ(squad->CircleAreaController->GetAreaSpeed(), base + 5.0f);
    rw::EventManager::InvokeEvent(rw::EventTypes::Win);
    EXPECT_FLOAT_EQ(squad->CircleAreaController->GetAreaSpeed(), base);
    // Longer than the full 5 seconds: a timer that outlived the win would take the bonus a second
    // time and leave base - 5.
    Run(6.0f);
    EXPECT_FLOAT_EQ(squad->CircleAreaController->GetAreaSpeed(), base);
}

TEST_F(BreakableBoxFixture, JoiningHeroesHoldTheAttackBonusOnceAndALeftHeroLosesNothingLater) {
    BonusHero& first = HeroAt(maps->points[0].SpawnTransform->Position());
    Break(Box(0, kAttack));
    Run(2.0f);
    // Joins while the bonus runs. No time passes from here on, so the bonus cannot end before the
    // last check.
    BonusHero& gone = HeroAt({0, 0, 0});
    Joined();
    BonusHero& second = HeroAt({1, 0, 0});
    // The first newcomer goes through this a second time and must still hold 5, not 10.
    Joined();
    EXPECT_EQ(gone.held, 5);
    EXPECT_EQ(second.held, 5);
    // `gone` leaves the squad, then a hero joins: only current holders are adjusted.
    squad->Players.erase(squad->Players.begin() + 1);
    rw::EventManager::InvokeEvent(rw::EventTypes::PlayerDead, rw::SceneObjectArgs(gone.Owner()));
    Joined();
    // Still 5: a hero outside the squad is neither charged for the bonus nor given it again, where
    // taking it back would show 0 here.
    EXPECT_EQ(gone.held, 5);
    EXPECT_EQ(second.held, 5);
    EXPECT_EQ(first.held, 5); // it took its bonus through the bus and holds it once, like the rest
}
