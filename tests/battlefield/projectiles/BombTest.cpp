// Bombs: the blast counts only when the bomb lands inside the footprint of the enemy nearest to
// it, then hurts all within its radius and heals the thrower once for each; a spent bomb lingers
// and goes home once; a won chapter withdraws a bomb still in the hand, which is then not thrown;
// the ship's blast look hides the bomb for a moment.
#include "../../characters/CharacterFixture.h"

#include "battlefield/projectiles/BombController.h"
#include "characters/heroes/MushroomController.h"

using namespace chartest;
using rw::ObjectType;

namespace {

constexpr float kRange = 2.5f;  // units of blast
constexpr float kFlight = 0.3f; // seconds to land
constexpr float kLinger = 0.5f; // seconds a spent bomb stays
constexpr float kDamage = 40.0f;
constexpr float kSturdy = 10000.0f;

struct BombFixture : CharacterFixture {
    rw::PlayerController* hero = nullptr;
    void SetUp() override {
        CharacterFixture::SetUp();
        engine::SceneObject& templates = world->CreateObject("BombTemplates");
        templates.SetActive(false);
        engine::SceneObject& bomb = world->CreateObject("Bomb", &templates);
        bomb.SetActive(false);
        auto& controller = bomb.AddComponent<rw::BombController>();
        controller.model = world->CreateObject("Model", &bomb);
        controller.bombSettings.Range = kRange;
        controller.bombSettings.MoveTime = kFlight;
        controller.bombSettings.EndTime = kLinger;
        pool->Pools.push_back({ObjectType::Bomb, bomb, 2, 0});
        pool->Initialize();
        hero = &SpawnHero<rw::MushroomController>(ObjectType::Mushroom, {0, 0, -8});
        hero->health = 100.0f; // room for life steal
    }
    rw::EnemyController& Sturdy(glm::vec3 at) {
        auto& enemy = SpawnEnemy(ObjectType::Dog, at);
        enemy.health = enemy.maxHeath = kSturdy;
        // It stands where it rose, also once its slow-and-stun reset has run: the bomb is aimed there.
        enemy.speed = enemy.firstSpeed = 0.0f;
        enemy.SetSpeed(0.0f);
        return enemy;
    }
    rw::BombController& InHand() {
        engine::SceneObject* object = pool->SpawnFromPool(ObjectType::Bomb, {0, 1, 0}, {0, 0, 0}, &hero->Owner());
        EXPECT_NE(object, nullptr);
        auto& bomb = *object->GetComponent<rw::BombController>();
        bomb.Initialize(ObjectType::Bomb, false, kDamage, false, false);
        bomb.player = *hero;
        return bomb;
    }
};

struct LandingCase {
    const char* name;
    glm::vec3 landing;
    bool hurts;
};

struct BombLandings : BombFixture, ::testing::WithParamInterface<LandingCase> {};

TEST_P(BombLandings, TheNearestFootprintDecidesAndTheBlastHurtsAllInRange) {
    const LandingCase c = GetParam();
    items->CappedLifeStealRate = 10.0f; // percent: 4 health per enemy caught
    auto& left = Sturdy({-1.2f, 0, 0});
    auto& right = Sturdy({1.2f, 0, 0});
    auto& far = Sturdy({0, 0, 6.0f});
    Run(1.0f); // the enemies have risen
    rw::BombController& bomb = InHand();
    bomb.Movement(c.landing);
    Run(kFlight + 0.05f);
    const float hurt = c.hurts ? kDamage : 0.0f;
    EXPECT_EQ(left.health, kSturdy - hurt);
    EXPECT_EQ(right.health, kSturdy - hurt);
    EXPECT_EQ(far.health, kSturdy);
    EXPECT_EQ(hero->health, 100.0f + (c.hurts ? 8.0f : 0.0f));
    EXPECT_FALSE(bomb.model->ActiveSelf());
    EXPECT_TRUE(bomb.Owner().ActiveSelf()); // lingering
    Run(kLinger + 0.05f);
    EXPECT_EQ(Queued(ObjectType::Bomb, bomb.Owner()), 1);
}

INSTANTIATE_TEST_SUITE_P(Landings, BombLandings,
                         ::testing::Values(LandingCase{"OnTheLeftEnemy", {-1.2f, 0, 0}, true},
                                           LandingCase{"BetweenBoth", {0, 0, 0}, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BombFixture, ABombOnEmptyGroundLingersAndGoesHomeOnce) {
    rw::BombController& bomb = InHand();
    bomb.Movement({3, 0, 3});
    Run(kFlight + kLinger + 0.1f);
    EXPECT_EQ(Queued(ObjectType::Bomb, bomb.Owner()), 1);
    rw::EventManager::InvokeEvent(rw::EventTypes::Win);
    EXPECT_EQ(Queued(ObjectType::Bomb, bomb.Owner()), 1);
}

TEST_F(BombFixture, AWonChapterWithdrawsABombInTheHandAndItIsNotThrown) {
    rw::BombController& bomb = InHand();
    rw::EventManager::InvokeEvent(rw::EventTypes::Win);
    EXPECT_EQ(Queued(ObjectType::Bomb, bomb.Owner()), 1);
    const glm::vec3 resting = bomb.Owner().Position();
    bomb.Movement({5, 0, 5}); // the thrower's late throw
    Run(kFlight + kLinger + 0.1f);
    EXPECT_EQ(bomb.Owner().Position(), resting);
    EXPECT_FALSE(bomb.IsLaunched());
    EXPECT_EQ(Queued(ObjectType::Bomb, bomb.Owner()), 1);
}

TEST_F(BombFixture, TheShipsBlastHidesTheBombForAMomentOfRealTime) {
    engine::SceneObject* object = pool->SpawnFromPool(ObjectType::Bomb, {0, 0, 0}, {0, 0, 0});
    ASSERT_NE(object, nullptr);
    auto& bomb = *object->GetComponent<rw::BombController>();
    bomb.model->SetActive(true);
    bomb.PlayParticle();
    EXPECT_FALSE(bomb.model->ActiveSelf());
    world->SetTimeScale(0.0f);
    Run(rw::BombController::kModelBackSeconds + 0.05f);
    EXPECT_TRUE(bomb.model->ActiveSelf());
    world->SetTimeScale(1.0f);
    // Never set up, it still goes home under its own kind.
    bomb.Reset();
    EXPECT_EQ(Queued(ObjectType::Bomb, *object), 1);
}

} // namespace
