// A returning player for the menu's shots: the game lays out this week's calendar on a first
// start, today's reward is marked as taken, and the game starts again without the calendar.
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"
#include "playtest/gallery/Gallery.h"

namespace playtest {

namespace {

constexpr float kBootSeconds = 6.0f;
constexpr float kCalendarSeconds = 1.0f; // the calendar's day is worked out once the menu shows
constexpr int kWeekDays = 7;

std::string TakenToday(int rewardDay) {
    std::string flags;
    for (int day = 0; day < kWeekDays; ++day)
        flags += std::string(day ? "," : "") + (day <= rewardDay ? "1" : "0");
    return flags;
}

void ReachGame(Driver& driver) {
    driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kBootSeconds);
}

} // namespace

void BootCalendarSeen(Driver& driver, const std::string& record) {
    driver.Preferences().SetString("SaveData", record);
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
    ReachGame(driver);
    driver.RunFor(kCalendarSeconds);
    if (rw::GameServicesManager* services = rw::GameServicesManager::Instance.Get();
        services && services->SaveManager) {
        rw::SaveManager& save = *services->SaveManager;
        save.Streaks = TakenToday(save.RewardDay);
        save.Save();
    }
    driver.Restart();
    ReachGame(driver);
}

} // namespace playtest
