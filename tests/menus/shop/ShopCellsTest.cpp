// The shop's cells against the chests' cool-downs and the skin record: the time left as hours,
// minutes and seconds, the ready text in each language with both buttons open, the chest bar and its
// ready look, the top bar's chest shortcut silent while cooling, a skin whose flag is missing read as
// not owned, and a rebuild that replaces every cell of a section.
#include "menus/MenuFixture.h"

#include "core/events/StringArgs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Slider.h"
#include "interface/menu/OpenChestAreaButtonView.h"
#include "menus/heroes/SkinManager.h"
#include "menus/shop/AdButtonView.h"
#include "menus/shop/ChestSliderView.h"
#include "menus/shop/ChestTimerManager.h"
#include "menus/shop/OpenBuyPanelButtonView.h"
#include "menus/shop/ShopChestPanelView.h"
#include "menus/shop/ShopPanelView.h"
#include "menus/shop/SkinShopPanelView.h"

namespace {

using namespace menutest;

// Wires shop cells by hand from bare scene objects and checks them against a timer manager that
// holds a single silver chest. A finished advertisement with the chest's id starts the cool-down,
// the test clock is moved on, and a frame event makes the chest cell and the bar redraw. That
// order matters, since those two show a new time only after the frame. The skin and rebuild tests
// need no cool-down and look at what the views pass on or replace.
constexpr float kSilverSeconds = 600.0f;
// The id ties everything together: the advertisement's answer, the timer and both buttons of the
// cell name the chest by it. The cool-down of 600 seconds gives the times expected below.
const ChestShopSettings kSilver{
    {}, "low_chest", kSilverSeconds, 150, ShopType::Gold, ShopType::Ad, ObjectType::SilverChest};

struct ShopCellsTest : MenuFixture {
    ChestTimerManager* timers = nullptr;

    // The base set-up comes first because the world used here is its work. The chest is registered
    // before any view asks for its time.
    void SetUp() override {
        MenuFixture::SetUp();
        BuildRun();
        auto& object = world->CreateObject("Chests");
        timers = &object.AddComponent<ChestTimerManager>();
        timers->SetChests({kSilver});
    }
    engine::SceneObject& Node(const char* name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = world->CreateObject(name, parent);
        object.AddComponent<engine::ui::RectTransform>();
        return object;
    }
    // Unlike the views themselves, this helper initializes nothing: the cell does it for its
    // buttons, or the test calls Initialize itself once the references are set.
    template <class B> B& Button(const char* name, engine::SceneObject& parent) {
        engine::SceneObject& object = Node(name, &parent);
        object.AddComponent<engine::ui::Button>();
        return object.AddComponent<B>();
    }
    static bool Open(ButtonViewBase& view) { return view.Owner().GetComponent<engine::ui::Button>()->interactable; }
    // 0 selects the first text of a pair and 1 the second, as the ready texts below show.
    void Language(int language) { save->LanguageCount = language; }
    // Stands for an advertisement watched to its end, which puts the chest with this id into its
    // cool-down.
    static void Watched(const std::string& id) { EventManager::InvokeEvent(EventTypes::RewardedDone, StringArgs(id)); }
    static void Frame() { EventManager::InvokeEvent(EventTypes::Always); }
};

TEST(ChestTimeLeft, ReadsAsHoursMinutesAndWholeSeconds) {
    // Fractions are cut, not rounded: 3725.9 seconds are 1 hour, 2 minutes and 5 seconds, and
    // 599.98 stays at 9:59 instead of jumping to 10:00. Half a second therefore already reads as
    // zero.
    const std::pair<float, const char*> cases[] = {
        {3725.9f, "01:02:05"}, {599.98f, "00:09:59"}, {0.5f, "00:00:00"}, {36000.0f, "10:00:00"}};
    for (auto [seconds, shown] : cases)
        EXPECT_EQ(rw::ShopChestPanelView::FormatTimeLeft(seconds), shown) << seconds;
}

TEST_F(ShopCellsTest, AChestCellShutsBothButtonsWhileCoolingAndReadsReadyInThePlayersLanguage) {
    engine::SceneObject& root = Node("Cell");
    auto& cell = root.AddComponent<ShopChestPanelView>();
    cell.ChestTimerManager = *timers;
    cell.timerText = Node("Timer", &root).AddComponent<engine::ui::Label>();
    cell.payButton = Button<OpenBuyPanelButtonView>("Buy", root);
    cell.AdButton = Button<AdButtonView>("Ad", root);
    auto& shop = Node("Shop").AddComponent<ShopPanelView>();
    // Initialize hands the chest's id to both buttons and its kind to the buy button, which the
    // next checks confirm.
    cell.Initialize(kSilver, shop, 0);
    EXPECT_EQ(cell.payButton->productId, "low_chest");
    EXPECT_EQ(cell.AdButton->productId, "low_chest");
    EXPECT_EQ(cell.payButton->ChestType, ObjectType::SilverChest);

    // The language changes under a live cell. One frame is enough to rewrite the text, with no
    // need to build the cell again.
    for (auto [language, ready] : {std::pair{0, "Available"}, {1, "Hazır"}}) {
        Language(language);
        Frame();
        EXPECT_EQ(cell.timerText->text, ready);
        EXPECT_TRUE(Open(*cell.payButton));
        EXPECT_TRUE(Open(*cell.AdButton));
    }
    Watched("low_chest");
    // One second of the 600 has passed, so 599 are left, shown as 00:09:59.
    clock.Advance(1);
    Frame();
    EXPECT_EQ(cell.timerText->text, "00:09:59");
    EXPECT_FALSE(Open(*cell.payButton));
    EXPECT_FALSE(Open(*cell.AdButton));
    // Together with the second above, 601 seconds have passed, just beyond the end. The language
    // is still the one the loop set last.
    clock.Advance(static_cast<int64_t>(kSilverSeconds));
    Frame();
    EXPECT_EQ(cell.timerText->text, "Hazır");
    EXPECT_TRUE(Open(*cell.AdButton));
}

TEST_F(ShopCellsTest, TheChestBarFillsAsTheCoolDownRunsOutAndShowsItsMarkerOnlyWhenReady) {
    engine::SceneObject& root = Node("Shortcut");
    // The root stays off while the view is wired, so that when it is switched on its timers,
    // settings and both objects are already set.
    root.SetActive(false);
    engine::SceneObject& bar = Node("Bar", &root);
    auto& slider = bar.AddComponent<engine::ui::Slider>();
    engine::SceneObject& marker = Node("Marker", &root);
    engine::SceneObject& glow = Node("Glow", &root);
    auto& view = root.AddComponent<ChestSliderView>();
    view.ChestTimerManager = *timers;
    view.chestShopSettings = kSilver;
    view.notificationObject = marker;
    view.glowObject = glow;
    root.SetActive(true);
    Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 1.0f) << "a new player's chest is ready";
    EXPECT_TRUE(marker.ActiveSelf());
    EXPECT_TRUE(glow.ActiveSelf());
    EXPECT_TRUE(view.isPlaying);

    Watched("low_chest");
    // A quarter of the cool-down is 150 seconds. The bar shows the share that has passed, 150 /
    // 600 = 0.25, not the 0.75 still to wait.
    clock.Advance(static_cast<int64_t>(kSilverSeconds / 4));
    Frame();
    EXPECT_FLOAT_EQ(slider.Value(), 0.25f);
    EXPECT_FALSE(marker.ActiveSelf());
    EXPECT_FALSE(glow.ActiveSelf());
    EXPECT_FALSE(view.isPlaying);
    EXPECT_FLOAT_EQ(root.LocalScale().x, 1.0f) << "the pulse rests at its start";

    // The menu opened again while the chest still cools: the marker never shows.
    root.SetActive(false);
    // Both objects are switched on by hand while the view is off, so they can only be hidden again
    // by the view itself after it reopens.
    marker.SetActive(true);
    glow.SetActive(true);
    root.SetActive(true);
    Frame();
    EXPECT_FALSE(marker.ActiveSelf());
    EXPECT_FALSE(glow.ActiveSelf());
}

TEST_F(ShopCellsTest, TheChestShortcutIsSilentWhileItsChestCoolsAndOpensTheShopOnceReady) {
    engine::SceneObject& bar = Node("TopBar");
    auto& shortcut = Button<OpenChestAreaButtonView>("Silver", bar);
    shortcut.ChestTimerManager = *timers;
    shortcut.objectType = ObjectType::SilverChest;
    shortcut.Initialize();
    events->Watch({EventTypes::ClickAnyButton, EventTypes::OpenShopPanel});
    Watched("low_chest");
    // No frame runs between the answer and this press, so the shortcut has to ask the timer at the
    // moment of the tap.
    shortcut.Owner().GetComponent<engine::ui::Button>()->Press();
    EXPECT_TRUE(events->names.empty());
    clock.Advance(static_cast<int64_t>(kSilverSeconds));
    Frame();
    shortcut.Owner().GetComponent<engine::ui::Button>()->Press();
    // The list is not cleared between the two presses, so the comparison also proves that the
    // first one added nothing.
    EXPECT_EQ(events->names, (std::vector<std::string>{"ClickAnyButton", "OpenShopPanel"}));
    // A kind that no chest timer holds always opens the shop.
    shortcut.objectType = ObjectType::GoldChest;
    // The silver chest is cooling again, so a shortcut that wrongly fell back to it would report
    // not ready.
    Watched("low_chest");
    EXPECT_TRUE(shortcut.IsChestReady());
}

TEST_F(ShopCellsTest, ASkinBeyondItsHerosStoredFlagsIsOnSaleNotOwned) {
    auto& skins = Node("Skins").AddComponent<SkinManager>();
    // Only one flag is stored, for the skin at place 0. A true flag in Locked reads as owned, as
    // the second half of the test shows.
    skins.AllSkins = {{ObjectType::Mushroom, 0, {true}}};
    game->SkinManager = skins;
    engine::SceneObject& root = Node("Cell");
    auto& cell = root.AddComponent<SkinShopPanelView>();
    cell.openBuyPanelButton = Button<OpenBuyPanelButtonView>("Buy", root);
    cell.ownedText = Node("Owned", &root);
    auto& shop = Node("Shop").AddComponent<ShopPanelView>();
    // The 1 is the skin's place among its hero's flags, counted from 0, so it lies just past the
    // single stored flag. It reaches the buy button as earnCount[0], where it names a skin and is
    // not an amount.
    const SkinShopSettings frost{
        "Frost", {}, 100, ShopType::Diamond, {"Frost Cap", "Ayaz Şapka"}, {}, 1, ObjectType::Mushroom, ShopType::Skin};
    cell.Initialize();
    cell.SetProduct(frost, shop);
    EXPECT_FALSE(cell.hasSkin);
    EXPECT_TRUE(cell.openBuyPanelButton->Owner().ActiveSelf());
    EXPECT_FALSE(cell.ownedText->ActiveSelf());
    EXPECT_EQ(cell.openBuyPanelButton->squadCardType, ObjectType::Mushroom);
    EXPECT_EQ(cell.openBuyPanelButton->earnType[0], ShopType::Skin);
    EXPECT_EQ(cell.openBuyPanelButton->earnCount[0], 1);

    skins.AllSkins[0].Locked = {true, true};
    // Ownership is read when the product is set, so the same cell is given its product again after
    // the flags change.
    cell.SetProduct(frost, shop);
    EXPECT_TRUE(cell.hasSkin);
    EXPECT_FALSE(cell.openBuyPanelButton->Owner().ActiveSelf());
    EXPECT_TRUE(cell.ownedText->ActiveSelf());
}

TEST_F(ShopCellsTest, ARebuildReplacesEveryCellOfASectionAndKeepsItsTemplateHidden) {
    engine::SceneObject& page = Node("Shop");
    auto& shop = page.AddComponent<ShopPanelView>();
    engine::SceneObject& container = Node("Chests", &page);
    // The template lives in the same container as the cells made from it, so it counts among the
    // children and a rebuild must spare it.
    engine::SceneObject& templ = Node("ChestTemplate", &container);
    auto& cell = templ.AddComponent<ShopChestPanelView>();
    cell.ChestTimerManager = *timers;
    shop.chestContainer = container;
    shop.chestOrderTemplate = cell;
    ChestShopSettings gold = kSilver;
    gold.id = "mid_chest";
    gold.ChestType = ObjectType::GoldChest;
    shop.chestShopSettings = {kSilver, gold};
    shop.Initialize();
    // The second build runs before any frame has ended, while the cells of the first are still in
    // the container.
    shop.Initialize();
    world->Step(kFrame); // the old cells go at the frame's end
    // The template and two cells make three. Had the first build's cells stayed there would be
    // five.
    ASSERT_EQ(container.ChildCount(), 3);
    EXPECT_FALSE(templ.ActiveSelf());
    // The count starts again with each build; carried over from the first it would be 4.
    EXPECT_EQ(shop.index, 2);
    // Child 0 is the template. The cells follow in the order of the settings, each named by its
    // chest's id.
    EXPECT_EQ(container.Child(1).Name(), "low_chest");
    EXPECT_EQ(container.Child(2).Name(), "mid_chest");
    EXPECT_EQ(container.Child(2).GetComponent<ShopChestPanelView>()->chestType, ObjectType::GoldChest);
}

} // namespace
