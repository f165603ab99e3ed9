// The area and melee heroes in the real game: a returning player's run gets three of each kind as
// card picks would hand them out; each trio merges into its "Big" form, and the merged heroes
// fight the real chapter with their shots and ultimates without a single error.
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "content/characters/AreaHeroTemplates.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "engine/data/Reflect.h"
#include "playtest/driver/Driver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

constexpr const char* kReturningPlayer = R"({"TutorialCount":2,"AcceptTerm":true,"currentLevel":1,"currentEnergy":20})";
constexpr glm::vec2 kMiddleCard{270.0f, 470.0f}; // view pixels of the card pick's middle card
constexpr int kMerge = 3;                        // three of a kind make the Big form
constexpr float kFightSeconds = 20.0f;

int CountKind(const rw::SquadManager& squad, rw::ObjectType kind) {
    int count = 0;
    for (const auto& hero : squad.Players)
        count += hero && hero->GetObjectType() == kind ? 1 : 0;
    return count;
}

TEST(AreaHeroJourney, ThreeOfEachKindMergeAndTheMergedHeroesFightTheRealChapter) {
    playtest::Driver driver;
    driver.Boot();
    driver.Preferences().SetString("SaveData", kReturningPlayer);
    driver.Preferences().SetInt("Restart", 1);
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
    driver.RunFor(2.0f);
    if (engine::SceneObject* weekly = driver.Find("Canvas/WeeklyRewards"); weekly && weekly->ActiveInHierarchy())
        driver.TapObject("Canvas/WeeklyRewards/Body/Close");
    driver.Tap(kMiddleCard); // the first pick starts the run
    driver.RunFor(1.0f);
    rw::GameManager* game = rw::GameManager::Instance.Get();
    ASSERT_NE(game, nullptr);
    ASSERT_TRUE(game->SquadManager);
    const rw::SquadManager& squad = *game->SquadManager;
    std::vector<int> before; // the first pick may have been one of them
    for (rw::ObjectType kind : rw::areaHeroKinds()) {
        before.push_back(CountKind(squad, kind));
        for (int i = 0; i < kMerge; ++i)
            rw::EventManager::InvokeEvent(rw::EventTypes::CreatePlayer, rw::PoolTypeArgs(kind));
    }
    driver.RunFor(0.5f);
    for (size_t k = 0; k < before.size(); ++k) {
        const rw::ObjectType kind = rw::areaHeroKinds()[k];
        SCOPED_TRACE(engine::EnumName(kind));
        const auto big = *engine::EnumFromName<rw::ObjectType>(std::string(engine::EnumName(kind)) + "Big");
        EXPECT_EQ(CountKind(squad, kind), before[k]) << "three of them merged";
        EXPECT_EQ(CountKind(squad, big), 1);
    }
    const int killsBefore = game->KillCount();
    for (float played = 0.0f; played < kFightSeconds; played += 0.5f) {
        if (!game->IsGameStart()) driver.Tap(kMiddleCard); // a level-up offer on the way
        driver.RunFor(0.5f);
    }
    EXPECT_GT(game->KillCount(), killsBefore);
    EXPECT_EQ(driver.Errors(), 0) << (driver.ErrorLines().empty() ? "" : driver.ErrorLines().front());
}

} // namespace
