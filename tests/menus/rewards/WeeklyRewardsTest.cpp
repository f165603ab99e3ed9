// The weekly login calendar by touch on its cells: a first week, days in a row without claims, a
// missed day, the seventh day's chest, double taps, a restart, and a stored record out of shape.
#include "menus/MenuFixture.h"

#include "content/screens/menus/MenuPieces.h"
#include "core/presentation/UIManager.h"
#include "menus/rewards/WeeklyRewardsPanelView.h"
#include "menus/rewards/WeeklyRewardsTemplateView.h"

namespace {

using namespace menutest;

constexpr int64_t kDay = 86400;
constexpr int64_t kMonday = 1767000000; // a Monday afternoon, UTC

DailyRewards Currency(ShopType type, int32_t amount) {
    DailyRewards row;
    row.EarnType = type;
    row.Amount = amount;
    return row;
}

// Each of the first six days offers one reward, gold from 50 to 55, so whatever way a day's reward
// is drawn the outcome is fixed, and the amount tells which day it belongs to. The seventh day is
// a chest.
WeeklyRewardsSettings Week() {
    WeeklyRewardsSettings settings;
    for (int day = 0; day < 6; ++day)
        settings.WeekDays.push_back({{Currency(ShopType::Gold, 50 + day)}});
    DailyRewards chest;
    chest.EarnType = ShopType::Chest;
    chest.ChestShopSettings = "mid_chest";
    settings.WeekDays.push_back({{chest}});
    DailyRewards later = chest;
    later.ChestShopSettings = "low_chest";
    // An eighth entry beyond the seven days. It takes the seventh day's place once the first week
    // is over.
    settings.WeekDays.push_back({{later}});
    return settings;
}

struct WeeklyRewardsTest : MenuFixture {
    WeeklyRewardsPanelView* panel = nullptr;

    void SetUp() override {
        MenuFixture::SetUp();
        // The clock is fixed after the base set-up and before a run is built, so the first login
        // of each test falls on a known day.
        clock.Set(kMonday);
    }
    // The game started again on the stored data, the panel opened.
    void Open(int32_t language = 0) {
        BuildRun();
        engine::SceneObject& uiObject = world->CreateObject("UI");
        uiObject.SetActive(false);
        auto& ui = uiObject.AddComponent<UIManager>();
        ui.LanguageCount = language;
        game->UIManager = ui;
        // Both the week's settings and the UI manager's language must be ready at this point, as
        // the cells take their texts from them.
        panel = &menuscreen::weeklyRewardsPopup(kit::canvas("Canvas"), Week());
        events->Watch({EventTypes::EarnGold, EventTypes::EarnDiamond});
        panel->Owner().SetActive(true);
        panel->Initialize();
    }
    // Plays closing the game and starting it again some days later. The record and the time are
    // read before Reboot, which starts everything afresh, and both are put back before Open,
    // because the calendar compares the stored login date with today when it opens.
    void Restart(int64_t daysLater) {
        const std::string text = save->ToText();
        const int64_t now = clock.UnixSeconds() + daysLater * kDay;
        Reboot();
        clock.Set(now);
        preferences.SetString("SaveData", text);
        Open();
    }
    engine::ui::Button& Cell(int day) {
        return *panel->weeklyRewardsTemplateView[day]->Owner().GetComponent<engine::ui::Button>();
    }
    // The tick image is what the player sees, and it can be on for a day that was never claimed.
    bool Taken(int day) { return panel->weeklyRewardsTemplateView[day]->tickImage->ActiveSelf(); }
    // Adds up the gold paid. Names and numbers are matched by index, which works because both
    // watched events carry an amount. Watching an event without a number here would shift the
    // pairs.
    int Gold() const {
        int total = 0;
        for (size_t i = 0; i < events->names.size(); ++i)
            if (events->names[i] == "EarnGold") total += events->ints[i];
        return total;
    }
};

TEST_F(WeeklyRewardsTest, AFirstOpeningOffersDayOneOnceHoweverOftenItIsTapped) {
    Open();
    EXPECT_EQ(save->RewardDay, 0);
    EXPECT_EQ(panel->ChosenRewards.size(), WeeklyRewardsPanelView::kChosenCount);
    EXPECT_EQ(panel->weeklyRewardsTemplateView[0]->text->text, "50 Gold");
    Cell(0).Press();
    Cell(0).Press();
    EXPECT_EQ(Gold(), 50);
    // The stored text has one place for each day of the week, and a 1 marks a claimed day.
    EXPECT_EQ(save->Streaks, "1,0,0,0,0,0,0");
    EXPECT_TRUE(Taken(0));
    EXPECT_FALSE(panel->IsRewardReady()) << "the panel does not open by itself again today";
}

TEST_F(WeeklyRewardsTest, DaysInARowMoveOnAndPastCellsShowTakenWithoutPaying) {
    Open();
    Restart(1);
    Restart(1);
    // Monday plus two daily logins gives Wednesday, index 2.
    EXPECT_EQ(save->RewardDay, 2);
    // Days one and two were never tapped, yet they show as taken because their day has passed.
    // That look pays nothing, as the gold total below confirms.
    EXPECT_TRUE(Taken(0));
    EXPECT_TRUE(Taken(1));
    EXPECT_FALSE(Taken(2));
    EXPECT_TRUE(Cell(2).Enabled());
    EXPECT_EQ(Gold(), 0);
}

TEST_F(WeeklyRewardsTest, AMissedDayStartsTheWeekOverWithTheSameRewards) {
    Open();
    Cell(0).Press();
    Restart(1);
    // Copied because the next Restart replaces the panel this list belongs to.
    const std::vector<DailyRewards> drawn = panel->ChosenRewards;
    // Two days between logins leave Wednesday out, and that gap is what breaks the row.
    Restart(2); // Tuesday, then Thursday
    EXPECT_EQ(save->RewardDay, 0);
    // The claim made on Monday is wiped as well, so day one can be collected again.
    EXPECT_EQ(save->Streaks, "0,0,0,0,0,0,0");
    EXPECT_EQ(panel->ChosenRewards.size(), drawn.size());
    EXPECT_EQ(panel->ChosenRewards[3].Amount, drawn[3].Amount);
    EXPECT_FALSE(Taken(0)) << "a fresh cell loses the taken look of the week before";
}

TEST_F(WeeklyRewardsTest, TheSeventhDayChestPaysItsGoldAndDiamondsOnceAndANewWeekFollows) {
    Open();
    // Six restarts one day apart lead from index 0 to index 6 without a gap.
    for (int day = 1; day < 7; ++day)
        Restart(1);
    ASSERT_EQ(save->RewardDay, 6);
    // The cell lists the contents of the chest, one line for each currency, instead of naming the
    // chest.
    EXPECT_EQ(panel->weeklyRewardsTemplateView[6]->text->text, "1000 Gold\n3 Diamond");
    Cell(6).Press();
    Cell(6).Press();
    EXPECT_EQ(Gold(), 1000);
    EXPECT_EQ(events->Count("EarnDiamond"), 1);
    // Only the last place is set: the six days before were opened but not claimed.
    EXPECT_EQ(save->Streaks, "0,0,0,0,0,0,1");
    // The eighth day in a row goes back to index 0 with the first week marked as over, which is
    // when the later chest takes the seventh place.
    Restart(1);
    EXPECT_EQ(save->RewardDay, 0);
    EXPECT_FALSE(save->isFirstWeek);
    EXPECT_EQ(panel->SeventhDayReward()->ChestShopSettings, "low_chest");
}

TEST_F(WeeklyRewardsTest, AStoredCalendarOutOfShapeRestartsTheWeekInsteadOfBreaking) {
    Open();
    // Two places instead of seven, together with a day index of 12 where 0 to 6 is the range. Used
    // as they stand, both would lead outside the week's cells.
    save->Streaks = "1,0";
    save->RewardDay = 12;
    save->LastLoginDate = "29.12.2026 00:00:00"; // another format: a first opening
    // No day passes, so the new week comes from the stored values alone and not from a missed day.
    Restart(0);
    EXPECT_EQ(save->RewardDay, 0);
    EXPECT_TRUE(save->isFirstWeek);
    // The date that could not be read is replaced by today's in the calendar's own form, so the
    // next login can be compared again.
    EXPECT_EQ(save->LastLoginDate, clock.Today().ToString());
    Cell(0).Press();
    EXPECT_EQ(Gold(), 50);
}

TEST_F(WeeklyRewardsTest, CellTextsNameTheirCurrencyInTurkish) {
    Open(/*language=*/1);
    EXPECT_EQ(panel->weeklyRewardsTemplateView[0]->text->text, "50 Altın");
    // RewardText is given the language directly, so these currencies need no cell of their own in
    // the week.
    EXPECT_EQ(WeeklyRewardsTemplateView::RewardText(Currency(ShopType::Diamond, 3), 1), "3 Elmas");
    EXPECT_EQ(WeeklyRewardsTemplateView::RewardText(Currency(ShopType::Energy, 5), 1), "5 Enerji");
}

} // namespace
