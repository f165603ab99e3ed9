// The menu's progression popups and tab: the missions with rows in progress, claimable and complete,
// the lifetime statistics, the weekly calendar and the upgrades, in English and Turkish at 9:16 and
// 9:21, each opened in the real menu over a returning player's progress.
#include "core/flow/GameManager.h"
#include "menus/missions/MissionManager.h"
#include "playtest/gallery/Gallery.h"

#include <string>

namespace playtest {
namespace {

using namespace rw;

constexpr int kTallHeight = 1260; // 9:21 at the gallery's width of 540

constexpr float kMenuSeconds = 2.0f;  // the start overlay has lifted
constexpr float kPopupSeconds = 0.6f; // a popup has scaled in

std::string Returning(int language, const std::string& more = "") {
    return R"({"TutorialCount":2,"AcceptTerm":true,"currentLevel":1,"currentEnergy":20,"currentGold":500,)" + more +
           R"("LanguageCount":)" + std::to_string(language) + "}";
}

// The menu of a returning player who has seen today's calendar.
void Menu(Driver& driver, int language, const std::string& more = "") {
    BootCalendarSeen(driver, Returning(language, more));
    driver.RunFor(kMenuSeconds);
}

void OpenFromMap(Driver& driver, const char* button) {
    driver.TapObject(std::string("Canvas/Menu/Tabs/Map/") + button);
    driver.RunFor(kPopupSeconds);
}

// Missions in progress, one claimable, one complete.
void Missions(Driver& driver, int language) {
    Menu(driver, language,
         R"("enemyKillCount":420,"completedChapterCount":3,"greenPortalCount":3,"heroLevel2Count":12,)"
         R"("endHeroNumberCount":4,)");
    MissionManager& missions = *GameManager::Instance->MissionManager;
    for (Leagues& league : missions.Missions[2].leagues)
        league.isOpened = true;
    missions.Missions[0].leagues[0].isOpened = true;
    OpenFromMap(driver, "MissionsButton");
}

// A player's lifetime so far.
void Statistics(Driver& driver, int language) {
    Menu(driver, language,
         R"("killedEnemies":1284,"lostHeros":37,"totalMelee":61,"totalRanged":45,"totalLifeSteal":812.5,)"
         R"("openedHeroCount":4,"totalSpendGold":3550,"greeenStreakCount":9,)");
    OpenFromMap(driver, "StatisticsButton");
}

// The second day of a week: the calendar greets the player with the first cell taken, today's waiting.
void Weekly(Driver& driver, int language) {
    constexpr int64_t kMidMonth = 1765800000; // the middle of a month, so that yesterday is its day - 1
    driver.Clock().Set(kMidMonth);
    engine::LocalDate yesterday = driver.Clock().Today();
    yesterday.day -= 1;
    StartWith(driver,
              Returning(language, R"("LastLoginDate":")" + yesterday.ToString() +
                                      R"(","RewardDay":1,"Streaks":"1,1,0,0,0,0,0",)"),
              0, 0);
    driver.RunFor(kMenuSeconds + kPopupSeconds);
}

// The upgrade tab with some levels bought, one card at its maximum and gold for the cheaper ones.
void Upgrades(Driver& driver, int language) {
    Menu(driver, language, R"("Levels":[2,5,0,1,0,3],"currentGold":320,)");
    driver.TapObject("Canvas/Menu/BottomBar/Upgrade");
    driver.RunFor(kMenuSeconds);
}

} // namespace

void RegisterProgressionShots(Gallery& gallery) {
    for (int language : {0, 1}) {
        const std::string suffix = language == 0 ? "-en" : "-tr";
        for (bool tall : {false, true}) {
            const std::string shape = tall ? "-921" : "";
            DriverOptions options;
            if (tall) options.viewHeight = kTallHeight;
            gallery.Add({"menu-missions" + suffix + shape, [language](Driver& d) { Missions(d, language); }, options});
            gallery.Add({"menu-upgrades" + suffix + shape, [language](Driver& d) { Upgrades(d, language); }, options});
            gallery.Add({"menu-weekly" + suffix + shape, [language](Driver& d) { Weekly(d, language); }, options});
            gallery.Add(
                {"menu-statistics" + suffix + shape, [language](Driver& d) { Statistics(d, language); }, options});
        }
    }
}

} // namespace playtest
