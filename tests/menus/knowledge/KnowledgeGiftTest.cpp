// Knowledge gifts by taps: a reached gift pays once (double taps and the fill reaching a row paid by
// hand included), an unreached one pays nothing, the stored record is fitted to the table and kept.
#include "menus/MenuFixture.h"

#include "core/events/IntArgs.h"
#include "engine/ui/Button.h"
#include "menus/economy/StatsManager.h"
#include "menus/knowledge/KnowledgePanelView.h"
#include "menus/knowledge/KnowledgeRewardButtonView.h"

namespace {

using namespace menutest;

constexpr int32_t kGiftGold = 100;
constexpr int32_t kGiftDiamonds = 2;

// Three gift rows are put under a panel and claimed through their buttons. Open can be called
// again after a reboot, which is how the tests compare a stored record with a restored one.
struct KnowledgeGiftTest : MenuFixture {
    StatsManager* stats = nullptr;
    KnowledgePanelView* panel = nullptr;
    std::vector<KnowledgeRewardButtonView*> gifts;

    // The stored text goes in before the run is built. The panel is initialized before the gifts
    // because each gift is given its collected state from the panel's fitted list.
    void Open(int32_t menuLevel, const std::string& stored = "{}") {
        preferences.SetString("SaveData", stored);
        BuildRun();
        // These two are set on the live record after it is built, so they win over whatever the
        // stored text says.
        save->TutorialCount = 2;
        save->currentLevel = menuLevel;
        stats = &world->CreateObject("Stats").AddComponent<StatsManager>();
        Level row;
        // All three rows pay the same, so the amounts show how many gifts were paid but not which;
        // the earned list tells that.
        row.EarnVariables = {{ShopType::Gold, kGiftGold}, {ShopType::Diamond, kGiftDiamonds}, {ShopType::Ad, 5}};
        stats->levelSettings.Levels = {row, row, row};
        stats->Initialize();
        game->StatsManager = stats;
        panel = &world->CreateObject("Knowledge").AddComponent<KnowledgePanelView>();
        panel->levelSettings = stats->levelSettings;
        panel->Initialize();
        // After a reboot the old pointers refer to the previous world's buttons, so they must go
        // before new ones are added.
        gifts.clear();
        for (int32_t k = 0; k < 3; ++k) {
            engine::SceneObject& object = world->CreateObject("Gift");
            object.SetParent(&panel->Owner());
            object.AddComponent<engine::ui::RectTransform>();
            object.AddComponent<engine::ui::Button>();
            auto& gift = object.AddComponent<KnowledgeRewardButtonView>();
            gift.knowledgePanel = panel;
            gift.Initialize();
            gift.SetEarnValues(panel->levelSettings.Levels[k], k, panel->earnedGifts[k]);
            gifts.push_back(&gift);
        }
    }
    void Tap(int k) { gifts[k]->Owner().GetComponent<engine::ui::Button>()->Press(); }
};

TEST_F(KnowledgeGiftTest, AReachedGiftPaysOnceAndAnUnreachedOneNothing) {
    Open(2);
    // At menu level 2 rows 0 and 1 are reached and row 2 is not. Two taps and a fill event on row
    // 1 may pay once in total, and neither the tap nor the event may pay row 2.
    const int32_t gold = stats->currentGold, diamonds = stats->currentDiamond;
    Tap(1);
    Tap(1);
    EventManager::InvokeEvent(EventTypes::UpdateKnowledgeLevel, IntArgs(1)); // the fill reaches the row
    Tap(2);
    EventManager::InvokeEvent(EventTypes::UpdateKnowledgeLevel, IntArgs(2));
    EXPECT_EQ(stats->currentGold, gold + kGiftGold);
    EXPECT_EQ(stats->currentDiamond, diamonds + kGiftDiamonds) << "the advertisement reward pays nothing";
    EXPECT_EQ(save->earnedGifts, (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(panel->GetIsAvailable()) << "gift 0 is reached and open";
}

TEST_F(KnowledgeGiftTest, ACollectedGiftStaysCollectedAfterARestart) {
    Open(3);
    for (int k : {0, 1, 2})
        Tap(k);
    EXPECT_FALSE(panel->GetIsAvailable());
    // Read from the preferences and not from the live record, so the taps themselves must have
    // written the gifts.
    const std::string stored = preferences.GetString("SaveData", "");
    const int32_t gold = stats->currentGold;
    Reboot();
    Open(3, stored);
    for (int k : {0, 1, 2})
        Tap(k);
    EXPECT_EQ(stats->currentGold, gold);
    EXPECT_FALSE(panel->GetIsAvailable());
}

TEST_F(KnowledgeGiftTest, StoredGiftsAndRowAreFittedToTheTable) {
    // The first record has too few flags and a row past the table, the second too many flags and a
    // negative row. Both must end as the same three flags with a row from 0 to 2.
    for (const char* stored :
         {R"({"earnedGifts":[true],"level":9})", R"({"earnedGifts":[true,false,false,true,true],"level":-2})"}) {
        Reboot();
        Open(3, stored);
        EXPECT_EQ(panel->earnedGifts, (std::vector<bool>{true, false, false})) << stored;
        EXPECT_GE(panel->level, 0);
        EXPECT_LE(panel->level, 2);
        // Level 3 reaches the last row, whose flag was either padded in or kept from the longer
        // list, and claiming it must still work.
        Tap(2);
        EXPECT_TRUE(panel->IsCollected(2));
    }
}

} // namespace
