// Every enemy kind, small or large, walks up to the squad in the real game scene and lands a blow
// on it: none is left circling out of its reach, crawling under the crowd's push or swinging with
// its back turned while the heroes step about it.
#include "BattleJourney.h"
#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/waves/WaveManager.h"
#include "characters/enemies/BossControllers.h"
#include "characters/enemies/EnemyController.h"
#include "characters/enemies/EnemyVariables.h"
#include "characters/squad/CircleAreaController.h"
#include "engine/animation/ClipEventReceiver.h"
#include "engine/navigation/NavAgent.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace battlejourney;
using rw::ObjectType;

constexpr float kStartDistance = 12.0f; // world units from the squad's centre
constexpr float kReachSeconds = 10.0f;  // spawn effect, the walk in and a first blow

struct Kind {
    ObjectType kind;
    int chapter; // one whose table names it
};

const Kind kKinds[] = {
    {ObjectType::Dog, 0},
    {ObjectType::Skeleton, 0},
    {ObjectType::SlimeSmall, 1},
    {ObjectType::FatMan, 2},
    {ObjectType::EvilEye, 2},
    {ObjectType::SkeletonBoss, 3},
    {ObjectType::Knight, 4},
    {ObjectType::SlimeMedium, 4},
    {ObjectType::SkeletonArcher, 5},
    {ObjectType::Snake1, 5},
    {ObjectType::MrMucus, 6},
    {ObjectType::FatManMiniBoss, 6},
    {ObjectType::Eye, 7},
    {ObjectType::Snake2, 8},
    {ObjectType::SlimeBig, 8},
    {ObjectType::KnightMiniBoss, 9},
    {ObjectType::Spider, 11},
    {ObjectType::Snake3, 12},
    {ObjectType::SkeletonMiniBoss, 12},
    {ObjectType::EyeDemon, 15},
    {ObjectType::Abdomination, 19},
};

// Watches the enemy's attack clip: a melee blow lands when a hero stands within the enemy's damage
// radius of one of its strike points as the clip strikes; a shot counts as it leaves the hand.
struct BlowWatch : engine::Component, engine::ClipEventReceiver {
    RW_COMPONENT(BlowWatch)
    rw::EnemyController* enemy = nullptr;
    rw::SquadManager* squad = nullptr;
    int landed = 0;
    bool OnClipEvent(std::string_view name) override {
        if (name == "ThrowProjectileEvent" || name == "AbdominationRangedAttack") ++landed;
        if (name == "ApplyAttackEvent") landed += HeroesInReach();
        return false;
    }
    int HeroesInReach() const {
        int n = 0;
        for (auto& point : enemy->enemyVariables->AttackPositions)
            for (auto& hero : squad->Players)
                if (point && hero && glm::distance(hero->Owner().Position(), point->Position()) <= enemy->damageRadius)
                    ++n;
        return n;
    }
};

struct Approach {
    playtest::Driver driver;
    rw::GameManager* game = nullptr;

    // A chapter of the kind with a squad of two and an empty field: only the enemies placed here come.
    void Start(const Kind& k) {
        game = BootRevivedRun(driver, k.chapter);
        ASSERT_TRUE(game);
        game->WaveManager->StopAllRoutines();
        for (auto& enemy : game->EnemyManager->enemies)
            if (enemy && enemy->Owner().ActiveSelf()) enemy->Die();
        AddHeroes({ObjectType::Mushroom, ObjectType::Archer});
        ASSERT_EQ(game->SquadManager->Players.size(), 2u);
    }

    glm::vec3 Centre() const { return game->SquadManager->CircleAreaController->Owner().Position(); }

    rw::EnemyController* Place(ObjectType kind, glm::vec3 at) {
        const size_t before = game->EnemyManager->enemies.size();
        game->EnemyManager->CreateEnemy(kind, 0);
        if (game->EnemyManager->enemies.size() == before) return nullptr;
        rw::EnemyController* enemy = game->EnemyManager->enemies.back().Get();
        if (!enemy) return nullptr;
        if (auto* agent = enemy->enemyVariables->NavigationAgent.Get()) agent->Warp(at);
        for (auto& values : enemy->enemyVariables->EnemySettings.EnemyValues)
            values.CollisionDamage = 0; // only blows count: a touch in passing hurts nobody here
        return enemy;
    }

    // Seconds until `enemy` lands its first blow on the squad; `limit` when it never does.
    float TimeToFirstBlow(rw::EnemyController& enemy, float limit) {
        auto& watch = enemy.Owner().AddComponent<BlowWatch>();
        watch.enemy = &enemy;
        watch.squad = game->SquadManager.Get();
        float running = 0.0f;
        while (running < limit && watch.landed == 0) {
            KeepHeroesStanding(*game, true);
            if (!game->IsGameStart()) { // a level-up offer: the player takes a card; the pause does not count
                TakeOfferedCard(driver);
                driver.Step();
                continue;
            }
            enemy.health = enemy.maxHeath; // the heroes' skills must not end the watch early
            // Its blows, not its ultis, are watched.
            if (auto* boss = enemy.Owner().GetComponent<rw::BossControllers>()) boss->timer = 0.0f;
            driver.Step();
            running += driver.World().Time().deltaTime;
        }
        return running;
    }
};

struct EnemyReach : ::testing::TestWithParam<Kind> {};

TEST_P(EnemyReach, TheKindReachesTheSquadAndLandsABlow) {
    const Kind& k = GetParam();
    Approach approach;
    approach.Start(k);
    if (HasFatalFailure()) return;
    rw::EnemyController* enemy = approach.Place(k.kind, approach.Centre() + glm::vec3(0.0f, 0.0f, kStartDistance));
    ASSERT_TRUE(enemy) << "the pool holds the kind";
    EXPECT_LT(approach.TimeToFirstBlow(*enemy, kReachSeconds), kReachSeconds) << "it never struck the squad";
    EXPECT_EQ(approach.driver.Errors(), 0)
        << (approach.driver.ErrorLines().empty() ? "" : approach.driver.ErrorLines().front());
}

INSTANTIATE_TEST_SUITE_P(EveryKind, EnemyReach, ::testing::ValuesIn(kKinds),
                         [](const auto& info) { return std::string(engine::EnumName(info.param.kind)); });

} // namespace
