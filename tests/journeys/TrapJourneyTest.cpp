// Each land's trap in the real game scene: it hurts the squad, obeys a pause as its kind does,
// hits harder in later chapters and is gone, with all it threw, once the chapter is won.
#include "BattleJourney.h"
#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/traps/IceRainController.h"
#include "battlefield/traps/SandStormController.h"
#include "battlefield/traps/ShipTrapController.h"
#include "battlefield/traps/TentacleController.h"
#include "battlefield/traps/TurretController.h"
#include "battlefield/waves/WaveManager.h"
#include "characters/enemies/EnemyController.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace battlejourney;
using rw::MapType;
using rw::ObjectType;

constexpr float kHurtBound = 60.0f;  // seconds of running play in which the trap must strike
constexpr float kPauseSettle = 2.0f; // seconds for a blow already under way to land
constexpr float kPauseHold = 6.0f;   // seconds the pause is held and watched
constexpr int kEarlyChapter = 0, kLateChapter = 18;

struct TrapCase {
    MapType land;
    // The trap's component in the scene, or null when there is none.
    std::function<engine::Component*(engine::World&)> find;
    // The damage of one of its hits at the chapter it stands in.
    std::function<float(engine::Component&)> damage;
    // Whether it stands where it is while paused (the tentacle keeps turning to the squad).
    bool stillWhilePaused;
};

template <class Trap> engine::Component* FindTrap(engine::World& world) {
    return world.FindObjectOfType<Trap>();
}

const TrapCase kTraps[] = {
    {MapType::Green, FindTrap<rw::ShipTrapController>,
     [](engine::Component& t) { return static_cast<rw::ShipTrapController&>(t).BlastDamage(); }, true},
    {MapType::Yellow, FindTrap<rw::SandStormController>,
     [](engine::Component& t) { return static_cast<rw::SandStormController&>(t).DamagePerHit(); }, true},
    {MapType::Blue, FindTrap<rw::IceRainController>,
     [](engine::Component& t) { return static_cast<rw::IceRainController&>(t).DamagePerPass(); }, true},
    {MapType::Purple, FindTrap<rw::TentacleController>,
     [](engine::Component& t) { return static_cast<rw::TentacleController&>(t).LashDamage(); }, false},
    {MapType::Red, FindTrap<rw::TurretController>,
     [](engine::Component& t) { return static_cast<rw::TurretController&>(t).BeamDamage(); }, true},
};

struct TrapRun {
    playtest::Driver driver;
    rw::GameManager* game = nullptr;
    engine::Component* trap = nullptr;
    WinWatch* wins = nullptr;

    // A revived run on `land` at `chapter`: three heroes in the circle and no horde, so that
    // every wound is the trap's.
    void Start(const TrapCase& c, int chapter) {
        game = BootRevivedRun(driver, chapter, c.land);
        ASSERT_TRUE(game);
        // No horde: the chapter spawns nothing more and the first comers go back to the pool unseen.
        game->WaveManager->StopRoutine(rw::WaveManager::kSpawnRoutine);
        for (auto& enemy : game->EnemyManager->enemies)
            if (enemy) enemy->Reset();
        game->EnemyManager->enemies.clear();
        wins = &driver.World().CreateObject("WinWatch").AddComponent<WinWatch>();
        AddHeroes({ObjectType::Mushroom, ObjectType::Archer, ObjectType::Mushroom});
        trap = c.find(driver.World());
        ASSERT_NE(trap, nullptr) << "the land carries its trap";
    }

    void KeepHeroesStanding() const { battlejourney::KeepHeroesStanding(*game, false); }

    float Wounds() const {
        float lost = 0.0f;
        for (auto& hero : game->SquadManager->Players)
            if (hero) lost += hero->maxHeath - hero->health;
        return lost;
    }

    // Runs until the trap has hurt a hero; false when it never did within the bound.
    bool RunUntilHurt() {
        KeepHeroesStanding();
        return driver.RunUntil([&] { return Wounds() > 0.0f; }, kHurtBound);
    }
};

struct TrapJourney : ::testing::TestWithParam<TrapCase> {};

TEST_P(TrapJourney, HurtsObeysAPauseScalesByChapterAndIsGoneAfterTheWin) {
    const TrapCase& c = GetParam();
    float earlyDamage = 0.0f;
    { // one game at a time: the early chapter's ends before the late one boots
        TrapRun run;
        run.Start(c, kEarlyChapter);
        if (HasFatalFailure()) return;
        EXPECT_TRUE(run.RunUntilHurt()) << "the trap hurts the squad";
        earlyDamage = c.damage(*run.trap);
        EXPECT_GT(earlyDamage, 0.0f);

        // Paused, it lands no new blow and (but for the tentacle's turning) stands where it is.
        rw::EventManager::InvokeEvent(rw::EventTypes::Pause);
        run.driver.RunFor(kPauseSettle);
        run.KeepHeroesStanding();
        const glm::vec3 pausedAt = run.trap->Owner().Position();
        run.driver.RunFor(kPauseHold);
        EXPECT_EQ(run.Wounds(), 0.0f) << "no blow lands while the run is paused";
        if (c.stillWhilePaused) {
            EXPECT_LT(glm::distance(run.trap->Owner().Position(), pausedAt), 1e-3f) << "it holds still while paused";
        }
        rw::EventManager::InvokeEvent(rw::EventTypes::Resume);
        EXPECT_TRUE(run.RunUntilHurt()) << "it strikes again once the run goes on";

        // The chapter's countdown wins it: the trap leaves with everything it had out.
        ASSERT_TRUE(run.driver.RunUntil([&] { return run.wins->wins > 0; }, 120.0f)) << "the chapter is won";
        run.driver.RunFor(1.0f);
        EXPECT_EQ(c.find(run.driver.World()), nullptr) << "the trap is gone after the win";
        for (const char* thrown : {"Bomb", "CircleIndicator"})
            EXPECT_EQ(ActiveNamed(run.driver.World(), thrown), 0) << thrown << " left in the field";
        EXPECT_EQ(run.driver.Errors(), 0) << (run.driver.ErrorLines().empty() ? "" : run.driver.ErrorLines().front());
    }

    // A later chapter's trap hits harder.
    TrapRun late;
    late.Start(c, kLateChapter);
    if (HasFatalFailure()) return;
    EXPECT_GT(c.damage(*late.trap), earlyDamage) << "chapter " << kLateChapter << " against " << kEarlyChapter;
}

INSTANTIATE_TEST_SUITE_P(Lands, TrapJourney, ::testing::ValuesIn(kTraps),
                         [](const auto& info) { return std::string(engine::EnumName(info.param.land)); });

} // namespace
