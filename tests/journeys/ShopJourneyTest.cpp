// Journeys by touch through the shop: the top bar's shortcuts open its areas; the skins' row turns
// one hero page per swipe or tap of its bar and stops at its ends; an exchange, an energy pack, a
// skin and a chest are bought through the confirmation popup, a pack through the store and a chest
// by its advertisement; a double tap pays once, too little money buys nothing, a chest's cool-down
// runs on across a restart, and every balance survives a restart.
#include "core/flow/GameManager.h"
#include "core/save/SaveRecord.h"
#include "engine/data/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "interface/scroll/SwipeHeroePanelView.h"
#include "menus/economy/StatsManager.h"
#include "menus/heroes/SkinManager.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/ReturningPlayer.h"
#include "services/local/LocalAd.h"
#include "services/local/LocalBilling.h"
#include "services/local/LocalServices.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Behaviour = Trelmore::ServiceControl::Behaviour;

constexpr float kBootSeconds = 6.0f;
constexpr float kSettleSeconds = 1.5f;
constexpr float kAnswerSeconds = 0.5f;
constexpr int32_t kStartEnergy = 5;
constexpr float kPastCountdownSeconds = 3.5f;
constexpr int64_t kSilverChestSeconds = 600; // assets/tuning/ChestShop.json
constexpr const char* kList = "Canvas/Menu/Tabs/Shop/Content/List/Content/";
constexpr const char* kPay = "Canvas/ShopSurePanel/Body/Content/Pay";
constexpr const char* kCancel = "Canvas/ShopSurePanel/Body/Content/Cancel";
constexpr const char* kSurePanel = "Canvas/ShopSurePanel";
constexpr const char* kStoreBuy = "ServicesModal/StoreSheet/Buy";
constexpr const char* kCloseAd = "ServicesModal/AdCard/Close";
constexpr const char* kSkinView = "Canvas/Menu/Tabs/Shop/Content/List/Content/Skins/View";
constexpr const char* kSkinPages = "Canvas/Menu/Tabs/Shop/Content/List/Content/Skins/View/Pages";
constexpr const char* kSkinBar = "Canvas/Menu/Tabs/Shop/Content/List/Content/Skins/PageBar";
constexpr const char* kShopView = "Canvas/Menu/Tabs/Shop/Content/List";

std::string Cell(const std::string& path) {
    return kList + path;
}

std::string SkinPage(const std::string& skin) {
    std::string path = kSkinPages;
    path += '/';
    path += skin;
    return path;
}

engine::ui::UiRect ScreenRectOf(const playtest::Driver& driver, const std::string& path) {
    engine::SceneObject* object = driver.Find(path);
    auto* rect = object ? engine::ui::RectOf(*object) : nullptr;
    return rect ? rect->ScreenRect() : engine::ui::UiRect{};
}

class ShopJourney : public ::testing::Test {
protected:
    void SetUp() override {
        driver.Boot();
        rw::SaveRecord record = playtest::ReturningPlayer(kStartEnergy);
        record.currentGold = 500;
        record.currentDiamond = 15;
        driver.Preferences().SetString("SaveData", engine::ToJson(record));
        driver.Preferences().Save();
        driver.Kill();
        BootIntoMenu();
    }
    void TearDown() override {
        EXPECT_EQ(driver.Errors(), 0) << (driver.ErrorLines().empty() ? "" : driver.ErrorLines().front());
    }

    void BootIntoMenu() {
        driver.Boot();
        ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kBootSeconds));
        driver.RunFor(kSettleSeconds);
        if (Shown("Canvas/WeeklyRewards")) {
            ASSERT_TRUE(driver.TapObject("Canvas/WeeklyRewards/Body/Close"));
            driver.RunFor(kSettleSeconds);
        }
    }
    void Restart() {
        driver.Restart();
        ASSERT_TRUE(driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, kBootSeconds));
        driver.RunFor(kSettleSeconds);
        if (Shown("Canvas/WeeklyRewards")) {
            ASSERT_TRUE(driver.TapObject("Canvas/WeeklyRewards/Body/Close"));
            driver.RunFor(kSettleSeconds);
        }
    }
    bool Shown(const std::string& path) const {
        engine::SceneObject* object = driver.Find(path);
        return object && object->ActiveInHierarchy();
    }
    bool Tap(const std::string& path) {
        bool tapped = driver.TapObject(path);
        driver.RunFor(kSettleSeconds);
        return tapped;
    }
    // The reward fly-in shows a chest's rewards one tap each; the player collects them all.
    void CollectRewards() {
        constexpr const char* kCollect = "Canvas/RewardPile/Collect";
        for (int tap = 0; tap < kMaxRewards && Shown(kCollect); ++tap)
            driver.TapObject(kCollect);
        driver.RunFor(kSettleSeconds);
    }
    static constexpr int kMaxRewards = 8;

    // --- the skins' row
    // The shop's column dragged up, as a finger would, until the skins' row stands whole in view.
    void ShowSkinRow() {
        constexpr int kMostDrags = 12;
        for (int drag = 0; drag < kMostDrags; ++drag) {
            const engine::ui::UiRect view = ScreenRectOf(driver, kShopView);
            const engine::ui::UiRect row = ScreenRectOf(driver, kSkinBar);
            if (row.max.y <= view.max.y) return;
            const glm::vec2 from = view.Center() + glm::vec2(0.0f, view.Height() * 0.3f);
            driver.Drag(from, from - glm::vec2(0.0f, view.Height() * 0.4f), 0.3f, 0.2f);
            driver.RunFor(0.5f);
        }
    }
    // A swipe across the row: `forward` moves the finger right to left, toward the next page.
    void SwipeSkins(bool forward) {
        const engine::ui::UiRect view = ScreenRectOf(driver, kSkinView);
        const glm::vec2 reach{view.Width() * 0.2f, 0.0f};
        const glm::vec2 middle = view.Center();
        driver.Drag(forward ? middle + reach : middle - reach, forward ? middle - reach : middle + reach, 0.25f);
        driver.RunFor(kSettleSeconds);
    }
    // Whether the skin's page stands in the middle of the row (a page is some 260 pixels wide).
    static constexpr float kCentredPixels = 5.0f;
    bool Centred(const std::string& skin) const {
        const float page = ScreenRectOf(driver, SkinPage(skin)).Center().x;
        const float view = ScreenRectOf(driver, kSkinView).Center().x;
        return std::abs(page - view) < kCentredPixels;
    }
    int32_t SkinPageShown() const {
        engine::SceneObject* pages = driver.Find(kSkinPages);
        auto* swipe = pages ? pages->GetComponent<rw::SwipeHeroePanelView>() : nullptr;
        return swipe ? swipe->lastIndex : -1;
    }
    rw::StatsManager& Stats() const { return *rw::GameManager::Instance->StatsManager; }
    int32_t Gold() const { return Stats().currentGold; }
    int32_t Diamonds() const { return Stats().currentDiamond; }
    bool Interactable(const std::string& path) const {
        engine::SceneObject* object = driver.Find(path);
        auto* button = object ? object->GetComponent<engine::ui::Button>() : nullptr;
        return button && button->interactable;
    }

    playtest::Driver driver;
};

TEST_F(ShopJourney, TheTopBarShortcutsOpenTheShopAtTheirAreas) {
    ASSERT_FALSE(Shown("Canvas/Menu/Tabs/Shop"));
    for (const char* shortcut : {"DiamondShortcut", "EnergyShortcut", "GoldShortcut"}) {
        ASSERT_TRUE(Tap(std::string("Canvas/Menu/TopBar/") + shortcut)) << shortcut;
        EXPECT_TRUE(Shown("Canvas/Menu/Tabs/Shop")) << shortcut;
        ASSERT_TRUE(Tap("Canvas/Menu/BottomBar/Map"));
    }
    // Each lands where its own offers can be pressed.
    ASSERT_TRUE(Tap("Canvas/Menu/TopBar/GoldShortcut"));
    EXPECT_TRUE(driver.TapObject(Cell("Exchange/Offer0/Swap")));
}

TEST_F(ShopJourney, AnExchangeIsPaidOnceForADoubleTapAndTooLittleMoneyBuysNothing) {
    ASSERT_TRUE(Tap("Canvas/Menu/TopBar/GoldShortcut"));
    ASSERT_TRUE(Tap(Cell("Exchange/Offer0/Swap"))); // 10 diamonds for 1000 gold
    ASSERT_TRUE(Shown(kSurePanel));
    ASSERT_TRUE(driver.TapObject(kPay));
    driver.TapObject(kPay); // the second tap of a double tap, while the popup closes
    driver.RunFor(kSettleSeconds);
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_EQ(Gold(), 1500);
    EXPECT_FALSE(Shown(kSurePanel));

    // 5 diamonds left: the 10-diamond energy pack opens its popup, but its pay button is shut.
    ASSERT_TRUE(Tap("Canvas/Menu/TopBar/EnergyShortcut"));
    ASSERT_TRUE(Tap(Cell("EnergyPacks/energy_small/Buy")));
    ASSERT_TRUE(Shown(kSurePanel));
    EXPECT_FALSE(driver.TapObject(kPay));
    ASSERT_TRUE(Tap(kCancel));
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_EQ(Gold(), 1500);

    Restart();
    EXPECT_EQ(Diamonds(), 5);
    EXPECT_EQ(Gold(), 1500);
}

TEST_F(ShopJourney, AStorePackIsPaidOnceAlsoWhenTheGameIsKilledBeforeItsAnswer) {
    ASSERT_TRUE(Tap("Canvas/Menu/TopBar/DiamondShortcut"));
    ASSERT_TRUE(driver.TapObject(Cell("Packs/diamond_pack/Buy")));
    driver.TapObject(Cell("Packs/diamond_pack/Buy")); // a second purchase while the first runs is ignored
    driver.RunFor(kAnswerSeconds);
    ASSERT_TRUE(driver.TapObject(kStoreBuy));
    driver.RunFor(kSettleSeconds);
    EXPECT_FALSE(Shown("ServicesModal/StoreSheet"));
    EXPECT_EQ(Diamonds(), 15 + 500);

    // Paid in the store, then the game dies before the answer arrives: paid at the next start, once.
    driver.Services().Control().Set("billing.purchase", Behaviour::Pending);
    ASSERT_TRUE(Tap("Canvas/Menu/TopBar/DiamondShortcut"));
    ASSERT_TRUE(driver.TapObject(Cell("Packs/gold_pack/Buy")));
    driver.RunFor(kAnswerSeconds);
    ASSERT_TRUE(driver.TapObject(kStoreBuy));
    driver.RunFor(kAnswerSeconds);
    EXPECT_EQ(Gold(), 500);
    driver.Kill();
    BootIntoMenu();
    driver.RunFor(kSettleSeconds);
    EXPECT_EQ(Gold(), 500 + 5000);
    EXPECT_EQ(Diamonds(), 15 + 500);
    EXPECT_TRUE(driver.Services().Store().OwnedPurchases().empty());
    Restart();
    EXPECT_EQ(Gold(), 500 + 5000);
}

TEST_F(ShopJourney, AnEnergyPackAndASkinArePaidInDiamondsAndKept) {
    ASSERT_TRUE(Tap("Canvas/Menu/TopBar/DiamondShortcut"));
    ASSERT_TRUE(driver.TapObject(Cell("Packs/diamond_pack/Buy")));
    driver.RunFor(kAnswerSeconds);
    ASSERT_TRUE(Tap(kStoreBuy));
    ASSERT_TRUE(Tap("Canvas/Menu/TopBar/EnergyShortcut"));
    const int32_t energy = Stats().currentEnergy;
    ASSERT_TRUE(Tap(Cell("EnergyPacks/energy_small/Buy"))); // 10 energy for 10 diamonds
    ASSERT_TRUE(Tap(kPay));
    EXPECT_EQ(Stats().currentEnergy, energy + 10);
    EXPECT_EQ(Diamonds(), 15 + 500 - 10);
    // The skins close the shop's column, below the exchange.
    ASSERT_TRUE(Tap("Canvas/Menu/TopBar/GoldShortcut"));
    ShowSkinRow();
    ASSERT_TRUE(Tap(SkinPage("MushroomFrost") + "/Buy"));
    ASSERT_TRUE(Tap(kPay));
    EXPECT_EQ(Diamonds(), 15 + 500 - 10 - 100);
    EXPECT_TRUE(Shown(SkinPage("MushroomFrost") + "/Owned"));
    EXPECT_FALSE(Shown(SkinPage("MushroomFrost") + "/Buy"));

    Restart();
    EXPECT_EQ(Diamonds(), 15 + 500 - 10 - 100);
    ASSERT_TRUE(Tap("Canvas/Menu/TopBar/GoldShortcut"));
    EXPECT_TRUE(Shown(SkinPage("MushroomFrost") + "/Owned"));
}

// The skins' row turns one hero page per swipe whatever its length and stands still when swiped
// past either end (its bar cannot go beyond them), takes a tap on its bar as a turn, leaves a drag
// down the screen on it to the shop's column, and the skin on show is the one its button offers.
TEST_F(ShopJourney, TheSkinsRowTurnsOneHeroPagePerSwipeAndStopsAtItsEnds) {
    ASSERT_TRUE(Tap("Canvas/Menu/TopBar/GoldShortcut"));
    ShowSkinRow();
    EXPECT_TRUE(Centred("MushroomFrost"));
    SwipeSkins(false);
    EXPECT_TRUE(Centred("MushroomFrost")) << "nothing before the first page";
    SwipeSkins(true);
    EXPECT_EQ(SkinPageShown(), 1);
    EXPECT_TRUE(Centred("ArcherVioletHood"));
    SwipeSkins(false);
    EXPECT_TRUE(Centred("MushroomFrost"));

    // The bar right of its handle: one page on.
    const engine::ui::UiRect bar = ScreenRectOf(driver, kSkinBar);
    driver.Tap({bar.max.x - bar.Width() * 0.1f, bar.Center().y});
    driver.RunFor(kSettleSeconds);
    EXPECT_TRUE(Centred("ArcherVioletHood"));

    // A drag down the screen that starts on the row scrolls the column and keeps the page.
    const engine::ui::UiRect row = ScreenRectOf(driver, kSkinView);
    const float rowTop = row.min.y;
    driver.Drag(row.Center(), row.Center() + glm::vec2(0.0f, row.Height() * 0.3f), 0.3f, 0.2f);
    driver.RunFor(kSettleSeconds);
    EXPECT_GT(ScreenRectOf(driver, kSkinView).min.y, rowTop + 10.0f);
    EXPECT_TRUE(Centred("ArcherVioletHood"));

    // The page on show sells its own skin: 60 diamonds, more than the 15 held.
    ASSERT_TRUE(Tap(SkinPage("ArcherVioletHood") + "/Buy"));
    ASSERT_TRUE(Shown(kSurePanel));
    EXPECT_FALSE(Interactable(kPay));
    ASSERT_TRUE(Tap(kCancel));
    EXPECT_EQ(Diamonds(), 15);
}

TEST_F(ShopJourney, AChestOpenedByItsAdvertisementCoolsDownAcrossARestart) {
    const std::string silver = Cell("Chests/low_chest/");
    EXPECT_EQ(driver.LabelText(silver + "Timer"), "Available");
    ASSERT_TRUE(Tap("Canvas/Menu/ChestPanel/low_chest"));
    ASSERT_TRUE(Shown("Canvas/Menu/Tabs/Shop"));
    const int32_t gold = Gold();
    ASSERT_TRUE(driver.TapObject(silver + "Ad"));
    driver.RunFor(kPastCountdownSeconds);
    ASSERT_TRUE(driver.TapObject(kCloseAd));
    driver.RunFor(kSettleSeconds);
    CollectRewards();
    EXPECT_GE(Gold(), gold + 50);
    EXPECT_LT(Gold(), gold + 500);
    EXPECT_EQ(driver.LabelText(silver + "Timer"), "00:10:00");
    EXPECT_FALSE(Interactable(silver + "Ad"));
    EXPECT_FALSE(Interactable(silver + "Buy"));
    EXPECT_EQ(driver.LabelText(Cell("Chests/mid_chest/Timer")), "Available");

    // While it cools, its map-tab shortcut does nothing.
    ASSERT_TRUE(Tap("Canvas/Menu/BottomBar/Map"));
    driver.TapObject("Canvas/Menu/ChestPanel/low_chest");
    driver.RunFor(kSettleSeconds);
    EXPECT_FALSE(Shown("Canvas/Menu/Tabs/Shop"));

    // Closed for five minutes: the cool-down ran on meanwhile.
    driver.Kill();
    driver.AdvanceClock(kSilverChestSeconds / 2);
    BootIntoMenu();
    ASSERT_TRUE(Tap("Canvas/Menu/BottomBar/Shop"));
    EXPECT_EQ(driver.LabelText(silver + "Timer"), "00:05:00");
    driver.AdvanceClock(kSilverChestSeconds / 2);
    driver.RunFor(kSettleSeconds);
    EXPECT_EQ(driver.LabelText(silver + "Timer"), "Available");
    EXPECT_TRUE(Interactable(silver + "Ad"));
}

TEST_F(ShopJourney, AChestBoughtWithItsPriceLeavesItsCoolDownAlone) {
    ASSERT_TRUE(Tap("Canvas/Menu/BottomBar/Shop"));
    const std::string silver = Cell("Chests/low_chest/");
    ASSERT_TRUE(Tap(silver + "Buy")); // 150 gold
    const int32_t diamonds = Diamonds();
    ASSERT_TRUE(Tap(kPay));
    EXPECT_GE(Gold(), 500 - 150 + 50);
    EXPECT_LT(Gold(), 500 - 150 + 500);
    EXPECT_GE(Diamonds(), diamonds);
    EXPECT_EQ(driver.LabelText(silver + "Timer"), "Available");
    const int32_t gold = Gold();
    Restart();
    EXPECT_EQ(Gold(), gold);
}

} // namespace
