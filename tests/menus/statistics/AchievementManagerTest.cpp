// Lifetime statistics: class totals and losses through a merge, kills only in a running battle,
// portals per colour, gold spent, the yellow value in its line, and no writes before a load.
#include "menus/MenuFixture.h"

#include "content/screens/menus/MenuPieces.h"
#include "core/events/IntArgs.h"
#include "core/events/PortalArgs.h"
#include "engine/ui/Label.h"
#include "menus/statistics/AchievementManager.h"
#include "menus/statistics/MapStatsPopUpPanelView.h"

namespace {

using namespace menutest;

// Sends game events to the statistics manager and compares its counters with the record they are
// saved in. Stats() prepares a run, adds the manager and loads it, and has to come before any
// event that should be counted. Loading is also what permits writing, which the last test shows by
// leaving it out. Two tests read the counters as finished lines of text, once directly and once
// through the popup's rows.
struct AchievementManagerTest : MenuFixture {
    AchievementManager* stats = nullptr;

    AchievementManager& Stats() {
        BuildRun();
        stats = &world->CreateObject("Achievements").AddComponent<AchievementManager>();
        stats->Load();
        return *stats;
    }
};

TEST_F(AchievementManagerTest, AMergeOfThreeAddsFourToTheClassAndNoLoss) {
    Stats();
    std::vector<engine::SceneObject*> small;
    for (int i = 0; i < 3; ++i) {
        small.push_back(&Hero(ObjectType::Mushroom, true));
        Create(ObjectType::Mushroom);
    }
    // The merge is replayed in its order: the small heroes leave the squad's list, the big one
    // joins, and only then do the three fall. Falls after a merge must not count as losses.
    squad->Players.clear();
    Hero(ObjectType::MushroomBig, true);
    Create(ObjectType::MushroomBig);
    for (engine::SceneObject* hero : small)
        Fall(*hero);
    // Three small heroes and the big one make 4; the falls take nothing away from the total.
    EXPECT_EQ(stats->totalMelee, 4);
    EXPECT_EQ(stats->lostHeros, 0);
    Create(ObjectType::Drummer);
    EXPECT_EQ(stats->totalBuffer, 1);
}

TEST_F(AchievementManagerTest, KillsCountOnlyWhileTheBattleRuns) {
    Stats();
    Kill();
    // The same kill is sent on both sides of this switch, so the flag alone decides that the total
    // stays at 1.
    game->isGameStart = false;
    Kill();
    EXPECT_EQ(stats->killedEnemies, 1);
}

TEST_F(AchievementManagerTest, ABattleLeftWithoutAChapterEndKeepsItsCounts) {
    Stats();
    Kill(3);
    Create(ObjectType::Zeus);
    // No win, loss or call to Save comes before this, so the counts can reach the record only
    // because the object is switched off.
    stats->Owner().SetActive(false); // the home button reloads the scene
    EXPECT_EQ(save->killedEnemies, 3);
    EXPECT_EQ(save->totalElementalist, 1);
}

TEST_F(AchievementManagerTest, PortalsAndGoldSpentAreCountedAndSaved) {
    Stats();
    EventManager::InvokeEvent(EventTypes::Portal, PortalArgs(MapType::Yellow, 0.0f));
    EventManager::InvokeEvent(EventTypes::BuyWithGold, IntArgs(250));
    EXPECT_EQ(stats->yellowStreakCount, 1);
    // One sum covers the four other colours.
    EXPECT_EQ(stats->greeenStreakCount + stats->redStreakCount + stats->blueStreakCount + stats->purpleStreakCountt, 0);
    // The record already holds the new values, though nothing here has asked for a save.
    EXPECT_EQ(save->yellowStreakCount, 1);
    EXPECT_EQ(save->totalSpendGold, 250);
}

TEST_F(AchievementManagerTest, EachLineShowsItsValueInYellowBetweenItsHalves) {
    Stats();
    stats->texts.assign(AchievementManager::kStatisticCount, {{"First", "Ilk"}, {"last", "son"}});
    stats->texts[0] = {{"Enemies", "Düşman"}, {"killed", "öldürüldü"}};
    stats->killedEnemies = 12;
    const std::vector<std::string> lines = stats->GetAchievementDescriptions();
    ASSERT_EQ(lines.size(), 17u);
    EXPECT_EQ(lines[0], "Enemies <color=#FFFF00>12</color> killed");
    EXPECT_EQ(lines[8], "First <color=#FFFF00>0</color> last") << "the unfed healing total stays 0";
}

// The statistics button fills the rows before the popup opens, while it is still hidden.
TEST_F(AchievementManagerTest, TheClosedPopupFillsEveryRowWithItsLine) {
    Stats().texts = menuscreen::statisticsTexts();
    // The popup gets its lines through the game object, so the manager must be set there before
    // the popup is initialized.
    game->AchievementManager = stats;
    stats->killedEnemies = 12;
    MapStatsPopUpPanelView& popup = menuscreen::statisticsPopup(kit::canvas("Canvas"));
    ASSERT_FALSE(popup.Owner().ActiveInHierarchy());
    popup.Initialize();
    const std::vector<std::string> lines = stats->GetAchievementDescriptions();
    // The popup is closed, so a row counts as shown by its own switch and not by its parents', and
    // the label search includes inactive objects. The template is skipped because it is no line of
    // its own.
    std::vector<std::string> shown;
    for (const auto& row : popup.mapStatsContainer->Children())
        if (row->ActiveSelf() && row.get() != popup.mapStatsOrderTemplate.Get())
            shown.push_back(row->GetComponentInChildren<engine::ui::Label>(true)->text);
    EXPECT_EQ(shown, lines);
}

TEST_F(AchievementManagerTest, AnInstanceThatNeverLoadedWritesNothing) {
    BootRecord();
    // A manager that has not loaded holds zeros, and writing them would wipe this value. Both ways
    // to a save are tried: the end of a battle and a direct call.
    save->killedEnemies = 42;
    auto& stray = world->CreateObject("Stray").AddComponent<AchievementManager>();
    EventManager::InvokeEvent(EventTypes::Win);
    stray.Save();
    EXPECT_EQ(save->killedEnemies, 42);
}

} // namespace
