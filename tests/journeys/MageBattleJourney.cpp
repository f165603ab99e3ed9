// Each mage kind, small and merged, joins a real run of the game scene and fights its real waves:
// it kills, fires its ultimate and ends it, its storm or skeletons come into play, and a pause in
// the middle of its ultimate holds it.
#include "characters/heroes/IceMageController.h"
#include "characters/heroes/NecromancerSkeletonController.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/SquadManager.h"
#include "content/characters/MageTemplates.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "engine/data/Reflect.h"
#include "playtest/driver/Driver.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rw::ObjectType;

constexpr const char* kReturningPlayer = R"({"TutorialCount":2,"AcceptTerm":true,"currentLevel":1,"currentEnergy":20})";
constexpr glm::vec2 kMiddleCard{270.0f, 470.0f}; // view pixels of the card pick's middle card
constexpr float kBattleSeconds = 40.0f;
constexpr float kStep = 0.25f;
constexpr float kPauseSeconds = 1.0f;

struct MageBattle : ::testing::TestWithParam<std::tuple<ObjectType, bool>> {
    playtest::Driver driver;

    // A returning player's run, past its first card pick.
    void StartRun() {
        driver.Boot();
        driver.Preferences().SetString("SaveData", kReturningPlayer);
        driver.Preferences().SetInt("Restart", 1);
        driver.Preferences().Save();
        driver.Kill();
        driver.Boot();
        driver.RunFor(2.0f);
        if (engine::SceneObject* weekly = driver.Find("Canvas/WeeklyRewards"); weekly && weekly->ActiveInHierarchy())
            driver.TapObject("Canvas/WeeklyRewards/Body/Close");
        if (Game() && !Game()->IsGameStart()) driver.Tap(kMiddleCard); // the first pick
        driver.RunUntil([this] { return Game() && Game()->IsGameStart(); }, 3.0f);
    }
    static rw::GameManager* Game() { return rw::GameManager::Instance.Get(); }
    // The hero of the kind in the squad, or null.
    rw::PlayerController* Member(ObjectType kind) const {
        rw::SquadManager* squad = Game() ? Game()->SquadManager.Get() : nullptr;
        if (!squad) return nullptr;
        for (const auto& member : squad->Players)
            if (member && rw::SquadManager::KindOf(*member) == kind) return member.Get();
        return nullptr;
    }
    int Skeletons() const {
        int count = 0;
        for (const auto& member : Game()->SquadManager->Players)
            count += dynamic_cast<rw::NecromancerSkeletonController*>(member.Get()) ? 1 : 0;
        return count;
    }
};

TEST_P(MageBattle, TheMageKillsFiresItsUltimateHoldsItThroughAPauseAndEndsIt) {
    auto [small, big] = GetParam();
    const ObjectType kind =
        big ? *engine::EnumFromName<ObjectType>(std::string(engine::EnumName(small)) + "Big") : small;
    StartRun();
    ASSERT_TRUE(Game() && Game()->IsGameStart());
    // As three picks of the kind would: the third merges them into the "Big" form.
    for (int i = 0; i < (big ? 3 : 1); ++i)
        rw::EventManager::InvokeEvent(rw::EventTypes::CreatePlayer, rw::PoolTypeArgs(small));
    rw::PlayerController* hero = Member(kind);
    ASSERT_NE(hero, nullptr);
    const int killsBefore = Game()->KillCount();
    int fired = 0, ended = 0;
    bool paused = false, stormSeen = false, skeletonsSeen = false;
    bool was = hero->isUltiActive;
    for (float t = 0.0f; t < kBattleSeconds && hero->Owner().ActiveSelf(); t += kStep) {
        if (!Game()->IsGameStart()) driver.Tap(kMiddleCard); // a level-up offer: take a card and go on
        driver.RunFor(kStep);
        if (auto* ice = dynamic_cast<rw::IceMageController*>(hero)) stormSeen = stormSeen || ice->spawnedNado;
        skeletonsSeen = skeletonsSeen || Skeletons() > 0;
        fired += (!was && hero->isUltiActive) ? 1 : 0;
        ended += (was && !hero->isUltiActive) ? 1 : 0;
        was = hero->isUltiActive;
        if (was && !paused && Game()->IsGameStart()) {
            // The settings' pause in the middle of the ultimate holds it.
            paused = true;
            rw::EventManager::InvokeEvent(rw::EventTypes::Pause);
            driver.RunFor(kPauseSeconds);
            EXPECT_TRUE(hero->isUltiActive) << "the pause holds the ultimate";
            rw::EventManager::InvokeEvent(rw::EventTypes::Resume);
        }
        if (ended > 0 && Game()->KillCount() > killsBefore) break;
    }
    EXPECT_GE(fired, 1) << "it fired its ultimate";
    EXPECT_GE(ended, 1) << "and ended it";
    EXPECT_GT(Game()->KillCount(), killsBefore) << "the squad killed with it";
    EXPECT_TRUE(small != ObjectType::IceMage || stormSeen) << "a storm rose";
    EXPECT_TRUE(small != ObjectType::Necromancer || skeletonsSeen) << "skeletons rose";
}

std::string KindName(const ::testing::TestParamInfo<std::tuple<ObjectType, bool>>& info) {
    return std::string(engine::EnumName(std::get<0>(info.param))) + (std::get<1>(info.param) ? "Big" : "");
}

INSTANTIATE_TEST_SUITE_P(Kinds, MageBattle,
                         ::testing::Combine(::testing::ValuesIn(rw::mageHeroKinds()), ::testing::Bool()), KindName);

} // namespace
