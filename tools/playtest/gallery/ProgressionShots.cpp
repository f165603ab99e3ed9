// The menu's progression popups: the missions with rows in progress, claimable and complete, and the
// lifetime statistics, in English and Turkish at 9:16 and 9:21, over a returning player's progress.
#include "content/screens/menus/MenuPieces.h"
#include "content/tuning/GameTuning.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/presentation/UIManager.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Host.h"
#include "engine/scene/World.h"
#include "menus/economy/StatsManager.h"
#include "menus/missions/MissionManager.h"
#include "menus/missions/MissionPopupPanelView.h"
#include "menus/rewards/WeeklyRewardsPanelView.h"
#include "menus/statistics/AchievementManager.h"
#include "menus/statistics/MapStatsPopUpPanelView.h"
#include "menus/upgrades/UpgradePanelView.h"
#include "playtest/gallery/Gallery.h"

#include <string>

namespace playtest {
namespace {

using namespace rw;

constexpr int kTallHeight = 1260; // 9:21 at the gallery's width of 540

// The run manager, the interface manager and the two progression managers of a returning player.
GameManager& Progress(Driver& driver, int language) {
    engine::World& world = driver.World();
    engine::SceneObject& services = world.CreateObject("Services");
    auto& record = services.AddComponent<SaveManager>();
    services.AddComponent<GameServicesManager>().SaveManager = &record;
    engine::SceneObject& root = world.CreateObject("Game");
    auto& game = root.AddComponent<GameManager>();
    game.SetEnabled(false);
    auto& ui = root.AddComponent<UIManager>();
    ui.LanguageCount = language;
    game.UIManager = &ui;
    auto& missions = root.AddComponent<MissionManager>();
    missions.Missions = content::Tuning().missions;
    missions.InitializeMissionValueMap();
    missions.enemyKillCount = 420;
    missions.completedChapterCount = 3;
    missions.greenPortalCount = 3;
    missions.heroLevel2Count = 12;
    missions.endHeroNumberCount = 4;
    for (Leagues& league : missions.Missions[2].leagues)
        league.isOpened = true;
    missions.Missions[0].leagues[0].isOpened = true;
    game.MissionManager = &missions;
    auto& statistics = root.AddComponent<AchievementManager>();
    statistics.texts = menuscreen::statisticsTexts();
    statistics.killedEnemies = 1284;
    statistics.lostHeros = 37;
    statistics.totalMelee = 61;
    statistics.totalRanged = 45;
    statistics.totalLifeSteal = 812.5f;
    statistics.openedHeroCount = 4;
    statistics.totalSpendGold = 3550;
    statistics.greeenStreakCount = 9;
    game.AchievementManager = &statistics;
    return game;
}

void Missions(Driver& driver, int language) {
    Progress(driver, language);
    auto& popup = menuscreen::missionsPopup(kit::canvas("Overlay"));
    popup.Owner().SetActive(true);
    popup.Initialize();
    driver.RunFor(0.2f);
}

void Statistics(Driver& driver, int language) {
    Progress(driver, language);
    auto& popup = menuscreen::statisticsPopup(kit::canvas("Overlay"));
    popup.Owner().SetActive(true);
    popup.Initialize();
    driver.RunFor(0.2f);
}

// The third day of a week: two past cells taken, today's waiting.
void Weekly(Driver& driver, int language) {
    constexpr int64_t kMidMonth = 1765800000; // the middle of a month, so that yesterday is its day - 1
    driver.Clock().Set(kMidMonth);
    Progress(driver, language);
    SaveManager& record = *GameServicesManager::Instance->SaveManager;
    auto& panel = menuscreen::weeklyRewardsPopup(kit::canvas("Overlay"), content::Tuning().weekly);
    panel.Owner().SetActive(true);
    panel.Initialize();
    engine::LocalDate yesterday = driver.World().GetHost().clock->Today();
    yesterday.day -= 1;
    record.LastLoginDate = yesterday.ToString();
    record.RewardDay = 1;
    record.Streaks = "1,0,0,0,0,0,0";
    panel.Initialize();
    driver.RunFor(0.2f);
}

// The upgrade page with some levels bought, one card at its maximum and gold for the cheaper ones.
void Upgrades(Driver& driver, int language) {
    GameManager& game = Progress(driver, language);
    auto& stats = driver.World().CreateObject("Stats").AddComponent<StatsManager>();
    stats.currentGold = 320;
    game.StatsManager = &stats;
    SaveManager& record = *GameServicesManager::Instance->SaveManager;
    record.Levels = {2, 5, 0, 1, 0, 3};
    constexpr int kOverBoot = 50; // above the boot screen that the gallery starts on
    kit::RectTransform& page = kit::panel(kit::canvas("Overlay", kOverBoot), "Page", kit::PanelTone::Body);
    page.Stretch();
    auto& panel = menuscreen::upgradesPanel(page, content::Tuning().upgrades);
    panel.Initialize();
    driver.RunFor(0.2f);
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
