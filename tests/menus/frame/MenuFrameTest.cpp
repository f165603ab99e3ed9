// The menu frame: the battle button's price and advertisement paths, the bottom bar's first
// selection that lifts the start overlay once, and the map tab's arrows and no-ads button.
#include "core/support/CoreFixture.h"

#include "core/events/IntArgs.h"
#include "core/events/StringArgs.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "engine/ui/Button.h"
#include "interface/labels/EnergyTextView.h"
#include "interface/labels/MenuExppTextView.h"
#include "interface/menu/BattleButtonView.h"
#include "menus/economy/StatsManager.h"
#include "menus/frame/BottomPanelView.h"
#include "menus/map/MapPanelViews.h"

namespace {

using rw::EventManager;
using rw::EventTypes;

struct MenuFrameTest : coretest::CoreFixture {
    rw::GameManager* game = nullptr;
    rw::StatsManager* stats = nullptr;

    void SetUp() override {
        // The base set-up has to come first, since the world used below belongs to the fixture.
        CoreFixture::SetUp();
        BootRecord().TutorialCount = 2;
        engine::SceneObject& managers = world->CreateObject("Managers");
        game = &managers.AddComponent<rw::GameManager>();
        stats = &managers.AddComponent<rw::StatsManager>();
        auto& ui = managers.AddComponent<rw::UIManager>();
        // Views reach the energy and the other managers through the game manager, so these links
        // must be in place before a test builds one.
        game->StatsManager = *stats;
        game->UIManager = ui;
    }
    // With no parent the node stands at the root of the world. The RectTransform makes it usable
    // as a piece of interface.
    engine::SceneObject& Node(const std::string& name, engine::SceneObject* parent = nullptr) {
        engine::SceneObject& object = world->CreateObject(name, parent);
        object.AddComponent<engine::ui::RectTransform>();
        return object;
    }
    // Builds a whole battle button. The Button, both images, the label and the cost are set before
    // Initialize, so that the view finds its parts and shows the right price at once. Set the held
    // energy before calling this, as the first look depends on it.
    rw::BattleButtonView& Battle(int cost) {
        engine::SceneObject& object = Node("Battle");
        object.AddComponent<engine::ui::Button>();
        auto& battle = object.AddComponent<rw::BattleButtonView>();
        battle.rewardedImage = Node("AdMark", &object);
        battle.energyImage = Node("EnergyIcon", &object);
        battle.energyText = Node("Price", &object).AddComponent<engine::ui::Label>();
        battle.SetEnergyCost(cost);
        battle.Initialize();
        return battle;
    }
};

TEST_F(MenuFrameTest, BattleButtonSpendsThePriceOrAsksForTheBattlesAdvertisement) {
    events->Watch({EventTypes::BuyWithEnergy, EventTypes::RewardedAd, EventTypes::GameStart});
    // Holding 5 is exactly the price and still pays; 4 is one short and turns the button to the
    // advertisement.
    for (int held : {5, 4}) {
        stats->currentEnergy = held;
        // Clears what the previous round recorded, so that each list holds one press only.
        events->names.clear();
        rw::BattleButtonView& battle = Battle(5);
        EXPECT_EQ(battle.energyText->text, held >= 5 ? "x5" : "") << held;
        battle.button->Press();
        if (held >= 5) {
            EXPECT_EQ(events->names, (std::vector<std::string>{"BuyWithEnergy", "GameStart"}));
        } else {
            // The press only asks for the advertisement. No GameStart may follow until the reward
            // is reported.
            EXPECT_EQ(events->names, std::vector<std::string>{"RewardedAd"});
            EXPECT_EQ(battle.productId, "battlead");
        }
        // Puts this button away, so that the next round has a single active one.
        battle.Owner().SetActive(false);
    }
}

TEST_F(MenuFrameTest, DoubleTapOnTheBattleButtonPaysOnce) {
    // Enough for six battles, so a lack of energy can't be what stops the second press. Paying
    // twice would leave 20 instead of 25.
    stats->currentEnergy = 30;
    rw::BattleButtonView& battle = Battle(5);
    events->Watch({EventTypes::BuyWithEnergy, EventTypes::GameStart});
    battle.button->Press();
    battle.button->Press();
    EXPECT_EQ(events->Count("BuyWithEnergy"), 1);
    EXPECT_EQ(events->Count("GameStart"), 1);
    EXPECT_EQ(stats->currentEnergy, 25);
}

TEST_F(MenuFrameTest, OnlyTheBattlesAdvertisementStartsARunAndSpendsNoEnergy) {
    stats->currentEnergy = 0;
    rw::BattleButtonView& battle = Battle(5);
    battle.button->Press();
    events->Watch({EventTypes::BuyWithEnergy, EventTypes::GameStart});
    // The reward event is shared by several offers and tells them apart by id. Another offer's id
    // must not start a battle.
    EventManager::InvokeEvent(EventTypes::RewardedDone, rw::StringArgs("goldDravAd"));
    EXPECT_TRUE(events->names.empty());
    EventManager::InvokeEvent(EventTypes::RewardedDone, rw::StringArgs("battlead"));
    // BuyWithEnergy is watched too, so this exact list also proves that the advertised battle
    // costs nothing.
    EXPECT_EQ(events->names, std::vector<std::string>{"GameStart"});
}

TEST_F(MenuFrameTest, FirstMapSelectionLiftsTheOverlayOnceAndAnUnknownTabShowsNone) {
    engine::SceneObject& bar = Node("Bottom");
    auto& bottom = bar.AddComponent<rw::BottomPanelView>();
    std::vector<engine::SceneObject*> panels;
    for (const char* name : {"Map", "Heroes", "Shop", "Upgrade", "Knowledge"})
        panels.push_back(&Node(name));
    bottom.mapPanel = *panels[0];
    bottom.heroesPanel = *panels[1];
    bottom.shopPanel = *panels[2];
    bottom.upgradePanel = *panels[3];
    bottom.knowledgePanel = *panels[4];
    for (auto* field : {&bottom.mapButton, &bottom.heroesButton, &bottom.shopButton, &bottom.upgradeButton,
                        &bottom.knowladgeButton}) {
        // Every tab gets a Button, an Icon child and then the view, all before the panel's
        // Initialize runs below.
        engine::SceneObject& tab = Node("Tab", &bar);
        tab.AddComponent<engine::ui::Button>();
        Node("Icon", &tab);
        *field = tab.AddComponent<rw::ButtonViewBase>();
    }
    events->Watch({EventTypes::OnGameStartFirstTime});
    bottom.Initialize();
    // Frames are stepped instead of time passing: 1.2 seconds divided by the frame length, enough
    // for the first selection and the lifting of the overlay to finish.
    Step(static_cast<int>(1.2f / kFrame));
    EXPECT_TRUE(panels[0]->ActiveSelf());
    EXPECT_FALSE(panels[1]->ActiveSelf());
    EXPECT_EQ(events->Count("OnGameStartFirstTime"), 1);
    // Leaves the first tab and comes back to it, since a second visit is what could wrongly lift
    // the overlay again.
    EventManager::InvokeEvent(EventTypes::ClickedBottomButton, rw::IntArgs(2));
    EventManager::InvokeEvent(EventTypes::ClickedBottomButton, rw::IntArgs(0));
    Step(static_cast<int>(0.6f / kFrame));
    EXPECT_EQ(events->Count("OnGameStartFirstTime"), 1) << "once per menu entry";
    // Five tabs exist, so 7 matches none. The open panel closes and no other takes its place.
    EventManager::InvokeEvent(EventTypes::ClickedBottomButton, rw::IntArgs(7));
    for (engine::SceneObject* panel : panels)
        EXPECT_FALSE(panel->ActiveSelf());
}

TEST_F(MenuFrameTest, CarouselArrowsFollowTheSelectedCard) {
    struct Case {
        int maps;
        int selected;
        bool back;
        bool forward;
    };
    // The back arrow is hidden on the first card. The forward arrow is hidden on the last of two,
    // but a lone map keeps it.
    for (Case c : {Case{2, 0, false, true}, Case{2, 1, true, false}, Case{1, 0, false, true}, Case{3, 1, true, true}}) {
        engine::SceneObject& tab = Node("MapTab");
        auto& map = tab.AddComponent<rw::MapPanelViews>();
        map.scrollBackButton = Node("Back", &tab);
        map.scrollForwardButton = Node("Forward", &tab);
        map.MapSettings.assign(static_cast<size_t>(c.maps), rw::MapSettings{nullptr, {"Meadow", "Çayır"}, true});
        map.OnSelectionChange(c.selected);
        EXPECT_EQ(map.scrollBackButton->ActiveSelf(), c.back) << c.maps << " " << c.selected;
        EXPECT_EQ(map.scrollForwardButton->ActiveSelf(), c.forward) << c.maps << " " << c.selected;
        // Adding the number of maps before the remainder keeps the index from going negative: card
        // 0 of 2 gives (2 + 0 - 1) % 2 = 1, the last card, and card 1 of 3 gives 0.
        EXPECT_EQ(map.previousIndex, (c.maps + c.selected - 1) % c.maps);
        tab.SetActive(false);
    }
}

TEST_F(MenuFrameTest, NoAdsButtonGoesWhenTheMapTabReturnsAfterAPurchaseElsewhere) {
    engine::SceneObject& tab = Node("MapTab");
    auto& map = tab.AddComponent<rw::MapPanelViews>();
    engine::SceneObject& noAds = Node("NoAds", &tab);
    map.noAdsButton = noAds.AddComponent<rw::ButtonViewBase>();
    // The tab is hidden while the flag changes and no event tells it so. Only the return to active
    // can make it look at the flag again.
    tab.SetActive(false);
    game->noAds = true; // bought while another tab was shown
    tab.SetActive(true);
    EXPECT_FALSE(noAds.ActiveSelf());
}

TEST(MenuLabelsTest, CountdownAndPercentages) {
    // At 30 energy or more nothing regenerates, so the text is empty rather than a zero time.
    EXPECT_EQ(rw::EnergyTextView::Countdown(30, 10), "");
    EXPECT_EQ(rw::EnergyTextView::Countdown(35, 10), "");
    EXPECT_EQ(rw::EnergyTextView::Countdown(3, 0), "10:00");
    // A point takes 600 seconds. After 125 of them 475 remain, which is 7 minutes 55; after 900
    // the time stops at zero instead of going negative.
    EXPECT_EQ(rw::EnergyTextView::Countdown(3, 125), "07:55");
    EXPECT_EQ(rw::EnergyTextView::Countdown(3, 900), "00:00");
    EXPECT_EQ(rw::MenuExppTextView::Percent(100.0f / 3.0f), "33%");
    // Exact halves go to the even neighbour: 12.5 becomes 12 and 37.5 becomes 38. Rounding halves
    // up would give 13 here.
    EXPECT_EQ(rw::MenuExppTextView::Percent(12.5f), "12%");
    EXPECT_EQ(rw::MenuExppTextView::Percent(37.5f), "38%");
}

} // namespace
