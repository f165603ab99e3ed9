// The squad-stat displays: the statistics rows and the single labels against the caps, with their
// own scales, the shared colour rule, the Turkish names, and a page built afresh at every opening.
#include "menus/MenuFixture.h"

#include "characters/items/ItemSpecificEfects.h"
#include "content/screens/battle/BattlePieces.h"
#include "content/screens/battle/StatsPieces.h"
#include "engine/ui/Button.h"
#include "interface/battle/PausePanelView.h"
#include "interface/stats/ArmorTextView.h"
#include "interface/stats/AttackTextView.h"
#include "interface/stats/HarvestingTextView.h"
#include "interface/stats/MoveSpeedTextView.h"
#include "interface/stats/StatColour.h"
#include "interface/stats/StatsPanelOpenView.h"
#include "interface/stats/StatsTemplateViewBase.h"

namespace {

using namespace menutest;

// Fills an effects pool with known values and caps, then compares the text that rows and single
// labels make of them. Open has to run first in a case, because pool is null until then and Row
// dereferences it. Rows are computed straight from the pool, while the labels and the pause
// popup's page are built as interface objects and read back.
struct StatDisplaysTest : MenuFixture {
    ItemSpecificEfects* pool = nullptr;

    void Open(int32_t language = 0) {
        BuildRun();
        save->LanguageCount = language;
        pool = &world->CreateObject("Pool").AddComponent<ItemSpecificEfects>();
        pool->PlayerCaps.Attack = 100;
        pool->PlayerCaps.Armor = 60;
        pool->PlayerCaps.MoveSpeed = 10.0f;
        pool->PlayerCaps.HarvestingRange = 4;
        pool->PlayerCaps.AttackSpeed = 2.25f;
        pool->Damage = 12.7f;
        pool->ArmorRadius = 12.5f;
        pool->Speed = 8.0f;
        pool->Harvesting = 2.0f;
        // LabelText hands its view only two text labels and no pool, so the pool is linked to the
        // game here.
        game->ItemSpecificEfects = pool;
    }
    StatsPanelOpenView::Entry Row(const std::string& name) const {
        // Language 0 is fixed here, so rows are looked up by their English names whatever language
        // Open was given.
        for (const auto& entry : StatsPanelOpenView::Entries(*pool, pool->PlayerCaps, 0))
            if (entry.name == name) return entry;
        // An unknown name gives a default-built entry and raises no error here.
        return {};
    }
    template <class Label> std::string LabelText() {
        kit::RectTransform& cell = kit::node(kit::canvas("Labels"), "Cell");
        auto& value = kit::label(cell, "Value", "");
        auto& name = kit::label(cell, "Name", "");
        auto& view = name.Owner().AddComponent<Label>();
        view.valueText = value;
        view.nameText = name;
        view.Initialize();
        return value.text;
    }
};

TEST(StatColourTest, TheCapComesFirstThenTheSign) {
    EXPECT_EQ(StatColour::For(10.0f, 10.0f), StatColour::kAtCap);
    // Zero of zero would also match the zero colour, so this holds only while the cap is tested
    // before the sign.
    EXPECT_EQ(StatColour::For(0.0f, 0.0f), StatColour::kAtCap) << "a cap of 0 with a value of 0";
    EXPECT_EQ(StatColour::For(-1.0f, 10.0f), StatColour::kNegative);
    EXPECT_EQ(StatColour::For(3.0f, 10.0f), StatColour::kPositive);
    EXPECT_EQ(StatColour::For(0.0f, 10.0f), StatColour::kZero);
}

TEST_F(StatDisplaysTest, RowsAndLabelsEachKeepTheirOwnScales) {
    Open();
    // The damage of 12.7 loses its fraction and shows as 12.
    EXPECT_EQ(StatsPanelOpenView::RowText(Row("Damage")), "12/100");
    EXPECT_EQ(LabelText<AttackTextView>(), "12/100");
    // A speed of 8 with a cap of 10 is multiplied by 25 in the row (200/250) but by 12.5 in the
    // label (100/125).
    EXPECT_EQ(StatsPanelOpenView::RowText(Row("Speed")), "200/250");
    EXPECT_EQ(LabelText<MoveSpeedTextView>(), "100/125");
    EXPECT_EQ(StatsPanelOpenView::RowText(Row("Harvesting")), "2/4");
    // The label shows the share of the cap in percent, 2 of 4 being 50, while the row shows the
    // plain numbers.
    EXPECT_EQ(LabelText<HarvestingTextView>(), "50/100");
    EXPECT_EQ(StatsPanelOpenView::RowText(Row("Armor Radius")), "12/60");
    // The armor label keeps the half that the row drops.
    EXPECT_EQ(LabelText<ArmorTextView>(), "12.5/60");
    // The cap of 2.25 is multiplied by 50, giving 112.5.
    EXPECT_EQ(StatsPanelOpenView::RowText(Row("Attack Speed")), "0/112.5") << "row caps keep their fractions";
}

TEST_F(StatDisplaysTest, TurkishRowsKeepTheOrder) {
    Open();
    const auto rows = StatsPanelOpenView::Entries(*pool, pool->PlayerCaps, 1);
    // Stops the case on a wrong size, as rows[17] below would otherwise read past the end.
    ASSERT_EQ(rows.size(), 18u);
    EXPECT_EQ(rows[0].name, "Hasar");
    EXPECT_EQ(rows[1].name, "Sağlık");
    EXPECT_EQ(rows[17].name, "Destek Gücü");
}

TEST_F(StatDisplaysTest, ThePausePopupsStatsPageHoldsEighteenFreshRowsAtEachOpening) {
    Open();
    PausePanelView& pause = battlescreen::pausePopup(kit::canvas("Battle"));
    pause.Owner().SetActive(true);
    pause.Initialize();
    // The cast is not checked at run time, so the popup must hold a StatsPanelOpenView in this
    // field.
    auto* stats = static_cast<StatsPanelOpenView*>(pause.statsPanelOpenButton.Get());
    auto rows = [stats] {
        int count = 0;
        for (const auto& child : stats->statsContainer->Children())
            if (child->ActiveSelf()) ++count;
        return count;
    };
    // A second opening that kept the first one's rows would show 36.
    for (int opening = 0; opening < 2; ++opening) {
        stats->button->Press();
        Step();
        EXPECT_EQ(rows(), 18);
        EXPECT_TRUE(stats->statsPanel->ActiveSelf());
        EXPECT_FALSE(stats->settingsPanel->ActiveSelf());
        pause.OpenPanel(); // opens on the settings page again
        EXPECT_FALSE(stats->statsPanel->ActiveSelf());
        EXPECT_TRUE(stats->settingsPanel->ActiveSelf());
        EXPECT_TRUE(stats->Owner().ActiveSelf()) << "the statistics tab is back";
    }
    // Despite its name this is the last child, the row at index 17.
    engine::SceneObject& first = *stats->statsContainer->Children().back();
    auto* row = first.GetComponent<StatsTemplateViewBase>();
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->name->text, "Support Power");
}

} // namespace
