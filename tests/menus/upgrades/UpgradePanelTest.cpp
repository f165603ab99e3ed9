// The upgrade screen by taps on its rows: a level bought raises the stat the next run starts with,
// once per tap and only with the gold for it; the maximum and stored levels out of range hold.
#include "menus/MenuFixture.h"

#include "characters/items/ItemSpecificEfects.h"
#include "content/screens/menus/MenuPieces.h"
#include "core/presentation/UIManager.h"
#include "menus/economy/StatsManager.h"
#include "menus/statistics/AchievementManager.h"
#include "menus/upgrades/UpgradeItemCardButtonView.h"
#include "menus/upgrades/UpgradePanelView.h"

namespace {

using namespace menutest;

// Buys upgrade levels by pressing rows of a real panel and follows the result into the gold, the
// stored levels, the row texts and the health of a new run. Open fills the record first, then
// makes the stats and statistics managers, and builds the panel last, since it works with both. A
// purchase redraws the rows while the old ones live on until the frame ends, so tests fetch a row
// anew after each purchase unless they want the stale one.
ItemCardSettings Card(ItemCardType type, std::vector<int32_t> costs, float value) {
    ItemCardSettings card;
    card.CardType = type;
    card.Costs = std::move(costs);
    card.Value = value;
    card.Description = {"Card", "Kart"};
    return card;
}

struct UpgradePanelTest : MenuFixture {
    StatsManager* stats = nullptr;
    UpgradePanelView* panel = nullptr;
    AchievementManager* achievements = nullptr;

    void Open(int32_t gold, std::vector<int32_t> storedLevels = {}) {
        BuildRun();
        save->TutorialCount = 2;
        save->currentGold = gold;
        // The list may be shorter than the cards or hold levels above the maximum; the panel pads
        // and clamps it when it is initialized.
        save->Levels = std::move(storedLevels);
        engine::SceneObject& managers = world->CreateObject("Menu");
        stats = &managers.AddComponent<StatsManager>();
        stats->levelSettings.Levels = {{100, {}}};
        stats->Initialize();
        game->StatsManager = stats;
        achievements = &managers.AddComponent<AchievementManager>();
        achievements->Load();
        game->AchievementManager = achievements;
        // The number of costs is a card's highest level: two for the first card, one for each of
        // the others.
        panel = &menuscreen::upgradesPanel(kit::canvas("Canvas"), {Card(ItemCardType::MaxHp, {100, 200}, 5.0f),
                                                                   Card(ItemCardType::Damage, {300}, 2.0f),
                                                                   Card(ItemCardType::Berserker, {50}, 1.0f)});
        panel->Initialize();
    }
    // Counts from the end. With three cards and one redraw in the same frame there can be six
    // active rows, and index 0 is then row 6 - 3 + 0 = 3, the first of the new ones. Too few rows
    // make at() throw instead of returning a wrong row.
    UpgradeItemCardButtonView& Row(int index) {
        std::vector<UpgradeItemCardButtonView*> rows;
        for (const auto& child : panel->container->Children())
            if (child->ActiveSelf())
                if (auto* row = child->GetComponent<UpgradeItemCardButtonView>()) rows.push_back(row);
        // The rows of an earlier build go at the frame's end: the newest are the last ones.
        return *rows.at(rows.size() - panel->ItemCardSettings.size() + index);
    }
    void Tap(int index) { Row(index).Owner().GetComponent<engine::ui::Button>()->Press(); }
    // Makes a new object on each call, because a run takes over the upgraded stats when its items
    // are initialized.
    float RunHealth() {
        auto& items = world->CreateObject("Run").AddComponent<ItemSpecificEfects>();
        items.Initialize();
        return items.Health;
    }
};

TEST_F(UpgradePanelTest, ABoughtLevelRaisesTheStatTheNextRunStartsWith) {
    Open(/*gold=*/150);
    EXPECT_FLOAT_EQ(RunHealth(), 0.0f);
    Tap(0);
    // The first level costs 100 of the 150 gold and adds the card's value of 5 once.
    EXPECT_EQ(stats->currentGold, 50);
    EXPECT_FLOAT_EQ(stats->UpgHealth, 5.0f);
    EXPECT_FLOAT_EQ(RunHealth(), 5.0f);
    EXPECT_EQ(save->Levels, (std::vector<int32_t>{1, 0, 0}));
    EXPECT_EQ(save->totalUpgradeCount, 1) << "the statistics hear the total";
    // The row now offers the second level, so it shows the second cost and one of two levels
    // reached.
    EXPECT_EQ(Row(0).itemPrice->text, "200");
    EXPECT_EQ(Row(0).levelText->text, "1 / 2");
}

TEST_F(UpgradePanelTest, TooLittleGoldBuysNothingAndADoubleTapBuysOnce) {
    Open(/*gold=*/250);
    Tap(1); // 300 gold needed
    EXPECT_EQ(stats->currentGold, 250);
    EXPECT_FLOAT_EQ(stats->UpgDamage, 0.0f);
    // The reference is kept across the purchase on purpose. It stays valid because no frame ends
    // in between, so the replaced row still exists for the second press.
    auto& first = Row(0);
    first.Owner().GetComponent<engine::ui::Button>()->Press();
    first.Owner().GetComponent<engine::ui::Button>()->Press(); // the same, now stale, row again
    Tap(0);                                                    // the redrawn row: 200 of 150 left
    EXPECT_EQ(stats->currentGold, 150);
    EXPECT_EQ(save->Levels[0], 1);
    EXPECT_GE(stats->currentGold, 0);
}

TEST_F(UpgradePanelTest, TheLastLevelShowsMaxAndAStoredLevelAboveItCountsAsTheMaximum) {
    Open(/*gold=*/1000, /*storedLevels=*/{7});
    EXPECT_EQ(panel->levels, (std::vector<int32_t>{2, 0, 0})) << "padded to the cards and clamped";
    EXPECT_EQ(Row(0).itemPrice->text, "MAX");
    EXPECT_FALSE(Row(0).priceIcon->Owner().ActiveSelf()) << "no coin beside a price that is not one";
    EXPECT_TRUE(Row(1).priceIcon->Owner().ActiveSelf());
    EXPECT_FALSE(Row(0).button->interactable);
    // The gold would cover either of the card's costs, so only the reached maximum can stop this
    // press.
    Tap(0);
    EXPECT_EQ(stats->currentGold, 1000);
}

TEST_F(UpgradePanelTest, OpeningTheScreenGrowsTheRowsOneAfterAnother) {
    Open(/*gold=*/1000);
    // The template's size is the goal that every row grows to.
    const glm::vec2 full = engine::ui::RectOf(*panel->rowTemplate)->sizeDelta;
    // Counts every child except the template, so rows that wait for the frame's end are included.
    // That is why a step comes before the first count.
    auto shownRows = [&] {
        std::vector<engine::ui::RectTransform*> rows;
        for (const auto& child : panel->container->Children())
            if (child.get() != panel->rowTemplate.Get()) rows.push_back(engine::ui::RectOf(*child));
        return rows;
    };
    EventManager::InvokeEvent(EventTypes::UpdateUpgradePanel);
    Step(); // the rows built when the menu started go at the frame's end
    ASSERT_EQ(shownRows().size(), 1u) << "the first row at once, the others after it";
    EXPECT_LT(shownRows()[0]->sizeDelta.x, full.x);
    EXPECT_LT(shownRows()[0]->sizeDelta.y, full.y);
    // The frames until the next row starts. The cast cuts the fraction off, and the 2 extra frames
    // keep the step from ending just short of it.
    const int halfGrowth = static_cast<int>(panel->animationDuration * UpgradePanelView::kNextRowShare / kFrame) + 2;
    Step(halfGrowth);
    EXPECT_EQ(shownRows().size(), 2u);
    // Long enough for the third row to start and then to run through its whole growth.
    Step(2 * halfGrowth + static_cast<int>(panel->animationDuration / kFrame));
    ASSERT_EQ(shownRows().size(), panel->ItemCardSettings.size());
    for (engine::ui::RectTransform* row : shownRows()) {
        EXPECT_FLOAT_EQ(row->sizeDelta.x, full.x);
        EXPECT_FLOAT_EQ(row->sizeDelta.y, full.y);
    }
    // A purchase ends the growth and redraws every row at once.
    EventManager::InvokeEvent(EventTypes::UpdateUpgradePanel);
    Step();
    ASSERT_EQ(shownRows().size(), 1u);
    // Pressed while the first row is the only one, so the growth still has two rows to add when
    // the purchase stops it.
    shownRows()[0]->Owner().GetComponent<engine::ui::Button>()->Press();
    // In this time the stopped growth would have added its two missing rows, giving five instead
    // of three.
    Step(2 * halfGrowth);
    EXPECT_EQ(shownRows().size(), panel->ItemCardSettings.size()) << "no row of the stopped growth is added";
    EXPECT_EQ(Row(0).levelText->text, "1 / 2");
}

TEST_F(UpgradePanelTest, ACardOutsideTheStatTableSpendsAndLevelsOnly) {
    Open(/*gold=*/60);
    Tap(2);
    // The card costs 50 of the 60 gold. Its level is stored like any other, while neither of the
    // two stats moves.
    EXPECT_EQ(stats->currentGold, 10);
    EXPECT_EQ(save->Levels[2], 1);
    EXPECT_FLOAT_EQ(stats->UpgHealth + stats->UpgDamage, 0.0f);
}

} // namespace
