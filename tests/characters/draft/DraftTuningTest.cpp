// The shipped draft tuning loads and holds its rules; broken tuning is refused naming file and field.
#include "characters/draft/DraftTuning.h"
#include "characters/draft/CardManager.h"
#include "characters/draft/Level2CharacterCards.h"
#include "characters/items/ItemSpecificEfects.h"
#include "core/tuning/PlayerCapSettings.h"
#include "core/tuning/SquadSettings.h"
#include "engine/platform/Host.h"

#include <functional>
#include <gtest/gtest.h>

using namespace rw;

namespace {

// Loads the tuning files from the asset folder, checks the rules they must keep and fills the
// draft's managers from them. The broken cases start from the same good tuning, spoil one entry in
// memory and expect Check to throw a TuningError with the right file and field. Every call to
// Shipped builds a new loader, so no test sees another's changes.
engine::TuningLoader Shipped() {
    return engine::TuningLoader(engine::FindAssetDir() / "tuning");
}

TEST(DraftTuning, ShippedTuningLoadsWithEveryWorkingCardInBothLanguages) {
    DraftTuning tuning = DraftTuning::Load(Shipped());
    EXPECT_EQ(tuning.ItemCards.size(), ItemSpecificEfects::kWorkingCards);
    for (const InGameItemCardSettings& card : tuning.ItemCards) {
        EXPECT_FALSE(card.Name[0].empty());
        EXPECT_FALSE(card.Name[1].empty());
        // A name equal to its description would mean that one text was entered in both places.
        EXPECT_NE(card.Name[0], card.Descriptions[0]);
        EXPECT_FALSE(card.Descriptions[1].empty());
    }
    EXPECT_EQ(tuning.Level2.size(), 14u);
    auto caps = Shipped().Load<PlayerCapSettings>("PlayerCapSettings.json");
    auto squad = Shipped().Load<SquadSettings>("SquadSettings.json");
    // Slots are placed inside the circle and the pick-up radius grows by whole units.
    EXPECT_GT(squad.AreaRadius, squad.CollectibleRadius);
    EXPECT_GT(caps.HarvestingRange, 0);

    // Both start without any set-up, so the counts below come from ApplyTo alone.
    CardManager cards;
    Level2CharacterCards upgrades;
    tuning.ApplyTo(cards, upgrades);
    EXPECT_EQ(cards.CardsPossibilities.size(), 22u);
    EXPECT_EQ(cards.ItemCards.size(), 46u);
    EXPECT_EQ(upgrades.Cards.size(), 14u);
}

struct BrokenCase {
    const char* name;
    std::function<void(DraftTuning&)> breakIt;
    // What the error must report: the tuning file, and the field with the index of the spoiled
    // entry in front where there is one.
    std::string file, field;
};

class BrokenTuning : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTuning, NamesTheFileAndField) {
    DraftTuning tuning = DraftTuning::Load(Shipped());
    // Each case spoils its own freshly loaded copy, so the cases can run in any order.
    GetParam().breakIt(tuning);
    try {
        tuning.Check();
        // Reached only when Check accepts the broken tuning. An exception of another type is not
        // caught below and fails the test too.
        FAIL() << "accepted";
    } catch (const engine::TuningError& e) {
        EXPECT_EQ(e.File(), GetParam().file);
        EXPECT_EQ(e.Field(), GetParam().field);
    }
}

// Falls back to 0, which is also the first card's index, so a type missing from the file would
// spoil that card instead.
size_t IndexOf(const DraftTuning& t, ItemCardType type) {
    for (size_t i = 0; i < t.ItemCards.size(); ++i)
        if (t.ItemCards[i].CardType == type) return i;
    return 0;
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenTuning,
    ::testing::Values(
        BrokenCase{"TooFewValues",
                   [](DraftTuning& t) { t.ItemCards[IndexOf(t, ItemCardType::GreenHood)].Values.resize(6); },
                   "ItemCards.json", "[7].Values"},
        BrokenCase{"InertCard", [](DraftTuning& t) { t.ItemCards[0].CardType = ItemCardType::Armor; }, "ItemCards.json",
                   "[0].CardType"},
        BrokenCase{"FlagCardWithTwoPrices",
                   [](DraftTuning& t) {
                       // Two prices would let a card that is simply on or off be bought a second
                       // time.
                       t.ItemCards[IndexOf(t, ItemCardType::SwissKnife)].Costs = {100, 200};
                   },
                   "ItemCards.json", "[45].Costs"},
        BrokenCase{"MysteryBoxStopsBoxes",
                   [](DraftTuning& t) { t.ItemCards[IndexOf(t, ItemCardType::MysteryBox)].Values = {0.0f}; },
                   "ItemCards.json", "[15].Values"},
        BrokenCase{"DiscountGivesItemsAway",
                   [](DraftTuning& t) { t.ItemCards[IndexOf(t, ItemCardType::Discount)].Values = {50.0f}; },
                   "ItemCards.json", "[6].Values"},
        BrokenCase{"UpgradeInThePool", [](DraftTuning& t) { t.Pools.CardsPossibilities.push_back("ArcherBig"); },
                   "DraftPools.json", "[22].CardsPossibilities"},
        BrokenCase{
            "AHeroMissingFromThePool",
            [](DraftTuning& t) { std::erase(t.Pools.CardsPossibilities, t.Pools.FirstSelectCardsPossibilities[0]); },
            "DraftPools.json", "CardsPossibilities"},
        BrokenCase{"NecromancerUpgrade", [](DraftTuning& t) { t.Level2[0].Type = ObjectType::NecromancerBig; },
                   "Level2Cards.json", "[0].Type"},
        BrokenCase{"UpgradeOfAnotherKind", [](DraftTuning& t) { t.Level2[0].Item = "TankBig"; }, "Level2Cards.json",
                   "[0].Item"}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
