// The item shop: reroll prices held to their table, one way out per opening, locks and purchases.
#include "BattleFixture.h"

namespace rw::test {
namespace {

class ItemShopTest : public BattleFixture {
protected:
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBattlePanel();
        shop->rerollSettings.RerollValues = {10, 20};
        draft->ItemCards = {Item(ItemCardType::Cookie, {5, 6}), Item(ItemCardType::Pizza, {7}),
                            Item(ItemCardType::Helmet, {9}), Item(ItemCardType::Magnet, {11})};
        stats->goldValue = 100;
    }
    void OpenShop() {
        shop->Initialize();
        shop->OpenPanel();
        shop->CreateCards();
    }
    void Press(ButtonViewBase& view) { view.Owner().GetComponent<engine::ui::Button>()->Press(); }
    std::string PriceLabel() const { return shop->RerollCostText->textLabel->text; }
};

TEST_F(ItemShopTest, RerollPriceStaysWithinItsTable) {
    record->levelItemPanel = 9; // stored by an older table
    OpenShop();
    EXPECT_EQ(shop->RerollButton->Value, 20);
    shop->Reset();
    EXPECT_EQ(shop->RerollButton->Value, 10);
    EXPECT_EQ(PriceLabel(), "10");
    for (int i = 0; i < 3; ++i)
        Press(*shop->RerollButton);
    EXPECT_EQ(shop->level, 1);
    EXPECT_EQ(shop->RerollButton->Value, 20);
    EXPECT_EQ(PriceLabel(), "20");
    EXPECT_EQ(record->levelItemPanel, 1);
}

TEST_F(ItemShopTest, NextChapterRaisesChapterUpOncePerOpening) {
    OpenShop();
    Step(0.6f);
    Press(*shop->NextWaveButton);
    Press(*shop->NextWaveButton);
    world->Step(kFrame);
    Press(*shop->NextWaveButton);
    EXPECT_EQ((*events)[EventTypes::ChapterUp], 1);
    Step(0.6f);
    EXPECT_FALSE(ShopShown());
    OpenShop();
    Press(*shop->NextWaveButton);
    EXPECT_EQ((*events)[EventTypes::ChapterUp], 2);
}

TEST_F(ItemShopTest, NoCardIsOfferedTwiceAndASoldOutSlotShowsNothing) {
    draft->ItemCards.resize(2);
    OpenShop();
    std::set<ItemCardType> offered;
    int empty = 0;
    for (auto& slot : shop->ItemButtons) {
        if (!slot.ItemCard) {
            ++empty;
            EXPECT_FALSE(slot.Button->Owner().ActiveSelf());
            continue;
        }
        EXPECT_TRUE(offered.insert(slot.ItemCard->CardType).second);
    }
    EXPECT_EQ(empty, 1);
}

TEST_F(ItemShopTest, LockedOfferSurvivesRerollsAndBuyingItClearsTheLock) {
    OpenShop();
    auto& slot = shop->ItemButtons[0];
    ItemCardType locked = slot.Button->GetItemCard();
    Press(*slot.LockButton);
    ASSERT_TRUE(slot.IsLock);
    for (int i = 0; i < 4; ++i) {
        Press(*shop->RerollButton);
        EXPECT_EQ(slot.Button->GetItemCard(), locked);
    }
    Press(*slot.Button);
    EXPECT_FALSE(slot.IsLock);
    EXPECT_FALSE(slot.Button->Owner().ActiveSelf());
    EXPECT_TRUE(slot.LockButton->unlockObj->ActiveSelf());
}

TEST_F(ItemShopTest, PriceFollowsOwnedLevelAndDiscount) {
    draft->ItemCards = {Item(ItemCardType::Cookie, {25, 40})};
    picks->MyItems = {{1, "Cookie"}};
    game->ItemSpecificEfects->Price = 10;
    OpenShop();
    auto it = std::find_if(shop->ItemButtons.begin(), shop->ItemButtons.end(), [](auto& s) { return s.ItemCard; });
    ASSERT_NE(it, shop->ItemButtons.end());
    EXPECT_EQ(it->Button->cost, 36); // 40 less 10 %
    EXPECT_EQ(it->GoldText->text, "36");
}

TEST_F(ItemShopTest, TierWeightsFollowTheChaptersWon) {
    // With 10 chapters: 85/11/4 after one won chapter and 33/33/33 after all of them.
    struct Case {
        int wave;
        double tier1, tier3;
    };
    for (Case c : {Case{1, 0.85, 0.04}, Case{10, 1.0 / 3, 1.0 / 3}}) {
        int counts[3] = {};
        constexpr int kRolls = 20000;
        for (int i = 0; i < kRolls; ++i)
            ++counts[static_cast<int>(shop->SelectTierBasedOnWave(c.wave))];
        EXPECT_NEAR(counts[0] / double(kRolls), c.tier1, 0.015) << "wave " << c.wave;
        EXPECT_NEAR(counts[2] / double(kRolls), c.tier3, 0.015) << "wave " << c.wave;
    }
}

} // namespace
} // namespace rw::test
