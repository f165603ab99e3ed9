// The run is lost the moment the squad has no member left, whatever took the last one: a blow, the
// curse's tick, the end of a merged hero, or the necromancer and then its raised skeletons.
#include "BattleJourney.h"
#include "characters/heroes/NecromancerController.h"
#include "characters/items/ItemSpecificEfects.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using namespace battlejourney;
using rw::ObjectType;

// Counts the runs lost.
struct LoseWatch : engine::Component {
    RW_COMPONENT(LoseWatch)
    int losses = 0;
    // Registering on enable and unregistering on disable must name the same event, object and
    // method, so that a disabled watch counts nothing.
    void OnEnable() override { rw::EventManager::RegisterEvent(rw::EventTypes::Lose, this, &LoseWatch::OnLose); }
    void OnDisable() override { rw::EventManager::UnregisterEvent(rw::EventTypes::Lose, this, &LoseWatch::OnLose); }
    void OnLose() { ++losses; }
};

struct LossCase {
    const char* name;
    // The list doesn't own its elements. Copies of a case still point at the arrays behind kCases,
    // which live as long as the program because the table stands at namespace scope.
    std::initializer_list<ObjectType> heroes;
    // Takes the squad's last hero by its own path.
    std::function<void(playtest::Driver&, rw::GameManager&)> kill;
};

// One point more than the hero has left: at 30 health the blow is 31, so rounding can't leave it
// standing.
void Strike(rw::PlayerController& hero) {
    hero.ReceiveDamage(hero.health + 1.0f, rw::AttackType::Default, 0.0f, 0, false);
}

void StrikeAll(playtest::Driver&, rw::GameManager& game) {
    // Works on a copy, because a fallen hero leaves Players and would upset a loop over the live
    // list.
    std::vector<engine::Ref<rw::PlayerController>> members = game.SquadManager->Players;
    for (auto& hero : members)
        if (hero) Strike(*hero);
}

// Three Archers merge into one hero, so MergedHero strikes the merged form with the same function
// as Blow.
const LossCase kCases[] = {
    {"Blow", {ObjectType::Archer}, StrikeAll},
    {"MergedHero", {ObjectType::Archer, ObjectType::Archer, ObjectType::Archer}, StrikeAll},
    {"Curse",
     {ObjectType::Archer, ObjectType::Mushroom},
     [](playtest::Driver& driver, rw::GameManager& game) {
         game.ItemSpecificEfects->CurseDamage = 100.0f;
         // Waits the whole regeneration interval plus half a second, so that a tick paced by it
         // falls inside the wait.
         driver.RunFor(game.SquadManager->squadSettings.HpRegenTimer + 0.5f);
     }},
    {"RaisedSkeletons",
     {ObjectType::Necromancer},
     [](playtest::Driver& driver, rw::GameManager& game) {
         game.SquadManager->Players.front()->Owner().GetComponent<rw::NecromancerController>()->SkillEffect();
         driver.RunFor(0.5f);
         // A failed ASSERT leaves only this lambda; the test body still runs its own checks
         // afterwards.
         ASSERT_GT(game.SquadManager->Players.size(), 1u) << "skeletons rose";
         StrikeAll(driver, game);
     }},
};

struct SquadLoss : ::testing::TestWithParam<LossCase> {};

TEST_P(SquadLoss, TheLastHeroGoneLosesTheRunOnce) {
    const LossCase& c = GetParam();
    playtest::Driver driver;
    rw::GameManager* game = BootRevivedRun(driver, 0);
    if (!game) return;
    // Added before the heroes join, so that a loss announced too early would be counted as well.
    auto& watch = driver.World().CreateObject("LoseWatch").AddComponent<LoseWatch>();
    AddHeroes(c.heroes);
    driver.RunFor(1.0f);
    if (!game->IsGameStart()) TakeOfferedCard(driver);
    driver.RunFor(0.2f);
    // Without a member here, the empty squad checked at the end would prove nothing about the
    // kill.
    ASSERT_FALSE(game->SquadManager->Players.empty());
    c.kill(driver, *game);
    driver.RunFor(1.0f);
    int live = 0;
    for (auto& hero : game->SquadManager->Players)
        if (hero && hero->Owner().ActiveInHierarchy()) ++live;
    EXPECT_EQ(live, 0) << "no hero stands";
    EXPECT_TRUE(game->SquadManager->Players.empty()) << "the squad holds no member";
    // Exactly one: zero means the loss went unnoticed, two that it was announced again.
    EXPECT_EQ(watch.losses, 1);
    EXPECT_EQ(driver.Errors(), 0) << (driver.ErrorLines().empty() ? "" : driver.ErrorLines().front());
}

INSTANTIATE_TEST_SUITE_P(EveryPath, SquadLoss, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
