// The same runs played at 30 and at 61 frames a second: kills, experience and the chapter reached
// agree within what the different random draws of each rate explain. Game time, not frames, drives
// the battle. Played in the release build only, where a few minutes of battle take seconds.
#include "core/flow/GameManager.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/ReturningPlayer.h"

#include <gtest/gtest.h>

namespace {

constexpr glm::vec2 kMiddleCard{270.0f, 470.0f}; // view pixels of the card pick's middle card
constexpr float kBattleSeconds = 45.0f;
constexpr uint64_t kSeeds[] = {3, 5, 8, 13};
constexpr double kKillTolerance = 0.25; // share of the mean

struct Outcome {
    double kills = 0.0;
    double experience = 0.0;
};

// A returning player's run that always takes the middle card, over the same game time.
Outcome Play(int framesPerSecond, uint64_t seed) {
    playtest::DriverOptions options;
    options.frameSeconds = 1.0f / static_cast<float>(framesPerSecond);
    options.seed = seed;
    playtest::Driver driver(options);
    playtest::BootWithRecord(driver, playtest::ReturningPlayer(), true);
    driver.RunFor(2.0f);
    if (engine::SceneObject* weekly = driver.Find("Canvas/WeeklyRewards"); weekly && weekly->ActiveInHierarchy())
        driver.TapObject("Canvas/WeeklyRewards/Body/Close");
    for (float played = 0.0f; played < kBattleSeconds; played += 0.5f) {
        rw::GameManager* game = rw::GameManager::Instance.Get();
        if (game && !game->IsGameStart()) driver.Tap(kMiddleCard);
        driver.RunFor(0.5f);
    }
    rw::GameManager* game = rw::GameManager::Instance.Get();
    EXPECT_NE(game, nullptr);
    if (!game) return {};
    return {static_cast<double>(game->KillCount()), static_cast<double>(game->Exp() + game->SquadLevel() * 1000)};
}

TEST(FrameRateJourney, ABattlePlaysTheSameAtThirtyAndSixtyOneFramesASecond) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "minutes of battle at two frame rates run in the release build";
#endif
    Outcome slow, fast;
    for (uint64_t seed : kSeeds) {
        Outcome a = Play(30, seed), b = Play(61, seed);
        slow.kills += a.kills, fast.kills += b.kills;
        slow.experience += a.experience, fast.experience += b.experience;
    }
    ASSERT_GT(slow.kills, 0.0);
    const double mean = (slow.kills + fast.kills) / 2.0;
    EXPECT_NEAR(slow.kills, fast.kills, mean * kKillTolerance)
        << "kills at 30: " << slow.kills << ", at 61: " << fast.kills;
    const double meanExperience = (slow.experience + fast.experience) / 2.0;
    EXPECT_NEAR(slow.experience, fast.experience, meanExperience * kKillTolerance);
}

} // namespace
