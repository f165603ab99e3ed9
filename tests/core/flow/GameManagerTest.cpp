// The run manager: energy that comes back with time, the new and continued run, the run flag and
// quitting.
#include "core/support/CoreFixture.h"

#include "core/events/PortalArgs.h"
#include "core/flow/GameManager.h"
#include "core/save/PreferenceKeys.h"
#include "engine/data/Json.h"
#include "menus/economy/StatsManager.h"

#include <charconv>

namespace {

// The pointers belong to objects in the current world, so they are valid only after StartScene and
// must be set anew by it after a reboot.
struct GameManagerTest : coretest::CoreFixture {
    rw::GameManager* game = nullptr;
    rw::StatsManager* stats = nullptr;

    // A game scene with the run manager and the currency owner, started.
    void StartScene(int energy, const std::string& lastSession = "") {
        // The record is filled in before the managers exist, because they read the energy and last
        // play time from it when they start.
        rw::SaveManager& record = BootRecord();
        record.TutorialCount = 2;
        record.currentLevel = 1;
        record.currentEnergy = energy;
        record.LastSessionTime = lastSession;
        engine::SceneObject& managers = world->CreateObject("Managers");
        game = &managers.AddComponent<rw::GameManager>();
        stats = &managers.AddComponent<rw::StatsManager>();
        stats->levelSettings.Levels = {{100, {}}, {200, {}}};
        // The link has to be made before the step below, which starts both components. That step
        // also means the manager has already run one frame when a test takes over.
        game->StatsManager = *stats;
        Step();
    }
    int64_t Now() const { return clock.UnixSeconds(); }
    // Reads the text in the preferences and not the record in memory, so it proves that a save
    // took place. Text without a leading number leaves the result at 0.
    int64_t StoredSessionTime() {
        auto stored = engine::FromJson<rw::SaveRecord>(preferences.GetString("SaveData", ""));
        int64_t value = 0;
        std::from_chars(stored.LastSessionTime.data(), stored.LastSessionTime.data() + stored.LastSessionTime.size(),
                        value);
        return value;
    }
};

TEST_F(GameManagerTest, OneUnitToTheCapKeepsTheRestThenTheCapStopsTheCount) {
    StartScene(29);
    events->Watch({rw::EventTypes::EarnEnergy, rw::EventTypes::UpdateEnergyTimer});
    // A unit takes 600 seconds, so 1250 is two units and 50 seconds. Only one unit fits between 29
    // and the cap of 30, and the 50 seconds are kept.
    game->timeElapsedSinceLastSession = 1250.0f;
    game->UpdateEnergy();
    EXPECT_EQ(stats->currentEnergy, 30);
    EXPECT_NEAR(game->timeElapsedSinceLastSession, 50.0f + kFrame, 1e-3f);
    EXPECT_EQ(StoredSessionTime(), Now() - 50) << "the grant's save stores what is counted toward the next unit";
    // At the cap the counted time is dropped to 0 and no energy is granted, so only the timer
    // event is added.
    game->UpdateEnergy();
    EXPECT_EQ(game->timeElapsedSinceLastSession, 0.0f);
    EXPECT_EQ(events->names, (std::vector<std::string>{"EarnEnergy", "UpdateEnergyTimer", "UpdateEnergyTimer"}));
}

TEST_F(GameManagerTest, TimeAwayIsCountedFromTheStoredLastPlay) {
    // 3700 seconds away are six units of 600 with 100 left over, which takes the energy from 10 to
    // 16.
    StartScene(10, std::to_string(playtest::TestClock::kDefaultStart - 3700));
    game->UpdateEnergy();
    EXPECT_EQ(stats->currentEnergy, 16);
    EXPECT_NEAR(game->timeElapsedSinceLastSession, 100.0f + kFrame, 1e-2f);
}

TEST_F(GameManagerTest, ExtremeOrBrokenLastPlayTimesAreSurvived) {
    struct Case {
        std::string stored;
        int energyAfter;
    };
    // The smallest 64-bit number can't simply be subtracted from the present time, as the result
    // would overflow. "12abc" begins with digits, so a reader that stops at the first letter would
    // wrongly accept it as 12.
    const Case cases[] = {
        {"-9223372036854775808", 30}, // as long ago as can be: the cap
        {"9223372036854775807", 5},   // far in the future: nothing
        {"12abc", 5},                 // not a number: the count stays
        {"", 5},
    };
    for (const Case& c : cases) {
        // Each case needs a fresh start, since the previous one has saved a session time and
        // changed the energy.
        Reboot();
        StartScene(5, c.stored);
        game->GetTime();
        game->UpdateEnergy();
        EXPECT_EQ(stats->currentEnergy, c.energyAfter) << c.stored;
        game->SaveSessionTime();
        EXPECT_NE(StoredSessionTime(), 0) << "a readable time is stored again: " << c.stored;
    }
}

TEST_F(GameManagerTest, NewRunRaisesItsEventsInOrderAndSetsTheRunFlags) {
    StartScene(20);
    // Resume is watched only to show that a new run doesn't raise it.
    events->Watch({rw::EventTypes::ResetSave, rw::EventTypes::UpdateKillVisual, rw::EventTypes::UpdateGameGoldVisual,
                   rw::EventTypes::Pause, rw::EventTypes::Resume});
    rw::EventManager::InvokeEvent(rw::EventTypes::GameStart);
    EXPECT_EQ(events->names,
              (std::vector<std::string>{"ResetSave", "UpdateKillVisual", "UpdateGameGoldVisual", "Pause"}));
    EXPECT_EQ(preferences.GetInt("Saved", 0), 1);
    EXPECT_EQ(preferences.GetString("AdActive", ""), "AdNotUsed");
    EXPECT_EQ(StoredSessionTime(), Now()) << "the run start stores the last play time";
}

TEST_F(GameManagerTest, ContinuingRaisesResumeAndLeavesTheFlags) {
    StartScene(20);
    // This flag is what makes GameStart continue a run instead of starting a new one, so it must
    // be set before the event.
    preferences.SetInt("Saved", 1);
    preferences.SetString("AdActive", "AdUsed");
    events->Watch({rw::EventTypes::ResetSave, rw::EventTypes::Pause, rw::EventTypes::Resume});
    rw::EventManager::InvokeEvent(rw::EventTypes::GameStart);
    EXPECT_EQ(events->names, (std::vector<std::string>{"Resume"}));
    EXPECT_TRUE(game->IsGameStart());
    EXPECT_EQ(preferences.GetString("AdActive", ""), "AdUsed");
}

TEST_F(GameManagerTest, RunFlagFollowsTheRunEvents) {
    StartScene(20);
    using rw::EventTypes;
    rw::EventManager::InvokeEvent(EventTypes::Resume);
    EXPECT_TRUE(game->isGameStart);
    rw::EventManager::InvokeEvent(EventTypes::LevelUp);
    EXPECT_FALSE(game->isGameStart);
    EXPECT_EQ(game->SquadLevel(), 1);
    // Turns the flag on again after the level-up cleared it; otherwise the check after the win
    // would prove nothing.
    rw::EventManager::InvokeEvent(EventTypes::Resume);
    rw::EventManager::InvokeEvent(EventTypes::Win);
    EXPECT_FALSE(game->isGameStart);
    EXPECT_FALSE(game->IsSelectedPortal);
    rw::EventManager::InvokeEvent(EventTypes::Portal, rw::PortalArgs());
    EXPECT_TRUE(game->IsSelectedPortal);
}

TEST_F(GameManagerTest, SecondRunManagerDestroysItself) {
    StartScene(20);
    engine::SceneObject& second = world->CreateObject("Second");
    second.AddComponent<rw::GameManager>();
    // The second manager finds the live instance when it starts and removes its whole object, so
    // both checks need this step first.
    Step();
    EXPECT_EQ(rw::GameManager::Instance.Get(), game);
    EXPECT_EQ(world->ActiveScene()->FindRoot("Second"), nullptr);
    // Two live managers would each answer the loss with a pause, and the count would be 2.
    events->Watch({rw::EventTypes::Pause});
    rw::EventManager::InvokeEvent(rw::EventTypes::Lose);
    EXPECT_EQ(events->Count("Pause"), 1) << "only the live manager answers";
}

// In the menu the 120 seconds counted at the start stay as they are, so the stored time is 30
// seconds later than the last play. In a battle the 30 seconds are counted as well, 150 in all,
// which leads back to the last play itself.
TEST_F(GameManagerTest, QuittingStoresNowLessTheCountedSeconds) {
    const int64_t lastPlay = playtest::TestClock::kDefaultStart - 120;
    StartScene(20, std::to_string(lastPlay));
    clock.Advance(30);
    world->NotifyQuit(); // paused (the menu): now less what was counted at the scene's start
    EXPECT_EQ(StoredSessionTime(), Now() - 120);

    Reboot();
    StartScene(20, std::to_string(lastPlay));
    // Starts the battle, which is the only difference from the first half.
    rw::EventManager::InvokeEvent(rw::EventTypes::Resume);
    clock.Advance(30);
    world->NotifyQuit(); // during a battle the battle's time counts too
    EXPECT_EQ(StoredSessionTime(), lastPlay);
}

} // namespace
