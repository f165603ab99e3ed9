// The purchase flow by taps: the store for real money, the pay button as the only gate for a
// game-currency price (double taps and too little included), chests rolled within their bounds,
// and an advertisement granting only its own chest.
#include "menus/MenuFixture.h"

#include "core/events/IntArgs.h"
#include "core/events/StringArgs.h"
#include "engine/ui/Button.h"
#include "menus/economy/StatsManager.h"
#include "menus/shop/AdButtonView.h"
#include "menus/shop/BuyButtonView.h"
#include "menus/shop/OpenBuyPanelButtonView.h"

namespace {

using namespace menutest;

// Plays the shop's buttons as a player would and reads the balances afterwards. The offer button
// carries the spend and earn types; a tap on it hands them to the pay button it points to, and a
// tap on that one moves the balances. Each test starts with Open, because the three pointers stay
// null until then. Presses go straight to the engine button, so a shut button is tested by tapping
// it and finding nothing changed.
struct PurchaseButtonsTest : MenuFixture {
    StatsManager* stats = nullptr;
    OpenBuyPanelButtonView* offer = nullptr;
    BuyButtonView* pay = nullptr;

    // The view shares its object with the engine button, because Tap and Payable later find that
    // button through the view's owner.
    template <class B> B& MakeButton(const char* name) {
        engine::SceneObject& object = world->CreateObject(name);
        object.AddComponent<engine::ui::RectTransform>();
        object.AddComponent<engine::ui::Button>();
        B& view = object.AddComponent<B>();
        view.Initialize();
        return view;
    }
    void Open(int32_t gold, int32_t diamonds) {
        BuildRun();
        save->TutorialCount = 2;
        // The balances go into the record before the manager is initialized, which is when it
        // takes them over.
        save->currentGold = gold;
        save->currentDiamond = diamonds;
        stats = &world->CreateObject("Stats").AddComponent<StatsManager>();
        stats->levelSettings.Levels = {{100, {}}};
        stats->Initialize();
        game->StatsManager = stats;
        pay = &MakeButton<BuyButtonView>("Pay");
        offer = &MakeButton<OpenBuyPanelButtonView>("Offer");
        offer->payButton = pay;
    }
    static void Tap(ButtonViewBase& view) { view.Owner().GetComponent<engine::ui::Button>()->Press(); }
    bool Payable() const { return pay->Owner().GetComponent<engine::ui::Button>()->interactable; }
};

TEST_F(PurchaseButtonsTest, RealMoneyGoesOnlyToTheStore) {
    Open(0, 0);
    offer->SetSpendType(ShopType::Money, 5);
    offer->SetProductId("gold_pack");
    // The check and earn events are watched only so that their absence shows when the whole list
    // is compared.
    events->Watch({EventTypes::BuyWithMoney, EventTypes::CheckEnoughStat, EventTypes::EarnGold});
    Tap(*offer);
    EXPECT_EQ(events->names, std::vector<std::string>{"BuyWithMoney"});
    EXPECT_EQ(pay->productId, "") << "no panel opened";
}

TEST_F(PurchaseButtonsTest, TooLittleBuysNothingUntilEarnedAndADoubleTapPaysOnce) {
    Open(0, 49);
    offer->SetSpendType(ShopType::Diamond, 50);
    offer->SetEarnType(ShopType::Gold, 500);
    Tap(*offer);
    EXPECT_FALSE(Payable());
    Tap(*pay);
    EXPECT_EQ(stats->currentDiamond, 49);
    EXPECT_EQ(stats->currentGold, 0);
    EventManager::InvokeEvent(EventTypes::EarnDiamond, IntArgs(51)); // 100: enough for two
    EXPECT_TRUE(Payable());
    // The first tap takes 50 of the 100 diamonds. The 50 left would cover the second tap too, so
    // it is the used-up offer, not the balance, that stops it.
    Tap(*pay);
    Tap(*pay);
    EXPECT_EQ(stats->currentDiamond, 50);
    EXPECT_EQ(stats->currentGold, 500);
    Tap(*offer); // opened anew: one more purchase
    Tap(*pay);
    EXPECT_EQ(stats->currentDiamond, 0);
    EXPECT_EQ(stats->currentGold, 1000);
    Tap(*offer);
    Tap(*pay);
    EXPECT_EQ(stats->currentDiamond, 0) << "never below zero";
}

TEST_F(PurchaseButtonsTest, AnAdvertisementPriceIsNeverPayableHere) {
    Open(1000, 0);
    offer->SetSpendType(ShopType::Gold, 10);
    Tap(*offer);
    EXPECT_TRUE(Payable());
    // A price of 0 is within reach of any balance, so only the spend type can shut the button
    // here.
    offer->SetSpendType(ShopType::Ad, 0);
    Tap(*offer);
    EXPECT_FALSE(Payable()) << "the previous offer's state does not carry over";
}

TEST_F(PurchaseButtonsTest, ChestsRollWithinTheirBoundsEveryTap) {
    // Each pair is the lowest and highest roll, both included.
    struct Case {
        ObjectType chest;
        int gold[2], energy[2], diamonds[2];
    };
    for (const Case& c : {Case{ObjectType::GoldChest, {100, 999}, {1, 9}, {0, 4}},
                          Case{ObjectType::SilverChest, {50, 499}, {1, 4}, {0, 1}}}) {
        Reboot();
        // Fifty taps cost 500 gold at most, so the price never stops a purchase.
        Open(100000, 0);
        offer->ChestType = c.chest;
        offer->SetSpendType(ShopType::Gold, 10);
        offer->SetProductId(c.chest == ObjectType::GoldChest ? "mid_chest" : "low_chest");
        // The zero counts are replaced by the roll on each tap. The order of the types decides
        // that n[0] is gold, n[1] energy and n[2] diamonds.
        offer->SetEarnTypes({ShopType::Gold, ShopType::Energy, ShopType::Diamond}, {0, 0, 0});
        for (int tap = 0; tap < 50; ++tap) {
            Tap(*offer);
            // This refers to the pay button's own list, so the last check of the loop reads the
            // roll after paying and relies on the purchase leaving it in place.
            const auto& n = pay->earnCount;
            EXPECT_GE(n[0], c.gold[0]);
            EXPECT_LE(n[0], c.gold[1]);
            EXPECT_GE(n[1], c.energy[0]);
            EXPECT_LE(n[1], c.energy[1]);
            EXPECT_GE(n[2], c.diamonds[0]);
            EXPECT_LE(n[2], c.diamonds[1]);
            const int32_t goldBefore = stats->currentGold;
            Tap(*pay);
            // With 100000 gold and a roll of 300 the balance becomes 100290.
            EXPECT_EQ(stats->currentGold, goldBefore - 10 + n[0]);
        }
    }
}

TEST_F(PurchaseButtonsTest, AChestAdvertisementGrantsOnlyOnItsOwnAnswer) {
    Open(0, 0);
    auto& ad = MakeButton<AdButtonView>("Ad");
    ad.ChestType = ObjectType::SilverChest;
    ad.productId = "low_chest";
    // Open sets no energy, so the starting amount is read instead of assumed.
    const int32_t energyBefore = stats->currentEnergy;
    events->Watch({EventTypes::RewardedEvent, EventTypes::RewardedAd, EventTypes::ClickAnyButton});
    Tap(ad);
    EXPECT_EQ(events->names, (std::vector<std::string>{"RewardedEvent", "RewardedAd"}));
    // The answer names another chest's product, so this button must ignore it and stay waiting for
    // its own.
    EventManager::InvokeEvent(EventTypes::RewardedDone, StringArgs("mid_chest"));
    EXPECT_EQ(stats->currentGold, 0);
    EventManager::InvokeEvent(EventTypes::RewardedDone, StringArgs("low_chest"));
    EXPECT_EQ(stats->currentGold, ad.earnCount[0]);
    EXPECT_EQ(stats->currentEnergy, energyBefore + ad.earnCount[1]);
}

} // namespace
