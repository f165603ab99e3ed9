// The battle display as built by the content: every tap target big enough, no text clipped in either
// language, and the popups working through the real screen (a pick, the shop, the curtain, the end).
// Each screen is also drawn headless to a picture.
#include "content/screens/battle/BattleScreen.h"
#include "engine/ui/SoftwareRaster.h"
#include "interface/battle/BattleFixture.h"

#include "engine/platform/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiSystem.h"
#include "interface/battle/GameEndPanelView.h"
#include "interface/battle/GameStatsPanelView.h"
#include "interface/battle/InventoryPanelView.h"
#include "interface/battle/ItemButtonView.h"
#include "interface/battle/LoadingPanelView.h"
#include "interface/battle/PausePanelView.h"
#include "interface/battle/RerollButtonView.h"
#include "interface/battle/RerollTextView.h"
#include "interface/stats/StatsPanelOpenView.h"
#include "interface/views/CanvasSafeArea.h"

#include <algorithm>
#include <filesystem>

namespace rw::test {
namespace {

// Builds the battle screen on a canvas in the battle fixture's world and drives it through game
// events and button presses. SetUp fills the draft with three items and three cards, so offers and
// prices are known in advance. The tests then open a popup, let time pass, check its state, and
// mostly end with two shared helpers: one measures controls and labels, the other draws the screen
// to a picture. Stats and picks are written directly, so a test must deal new cards or raise an
// event before the display takes up such a change.
class BattleScreenTest : public BattleFixture {
protected:
    static constexpr int kWidth = 720;
    static constexpr int kHeight = 1560;
    std::vector<SquadCardSettings> offer;

    void SetUp() override {
        BattleFixture::SetUp();
        // The size is set before the canvas is built, and Snapshot uses the same two constants for
        // its picture, so the drawing and the image agree.
        world->Get<engine::Screen>().SetSize(kWidth, kHeight);
        world->Get<engine::ui::EventSystem>();
        kit::RectTransform& canvas = kit::canvas("Overlay");
        panel = &battlescreen::BuildBattleScreen(canvas);
        game->UIManager->GamePanel = panel;
        // `pick` and `shop` are inherited from the fixture and now point into the screen just
        // built, so they must be set after the panel.
        pick = panel->CardPick();
        shop = panel->ItemShop();
        // The first reroll costs 10; the test of short prices relies on it, with 20 gold to cover
        // it and 5 to fall short.
        shop->rerollSettings.RerollValues = {10, 25, 50};
        // One price per item means one level, so a bought item leaves the draft for good. The
        // prices 12, 30 and 55 lie on both sides of the gold amounts the tests set: 20 covers only
        // the first, 100 covers any one of them.
        draft->ItemCards = {Item(ItemCardType::Cookie, {12}, TierType::Tier1),
                            Item(ItemCardType::SportShoes, {30}, TierType::Tier2),
                            Item(ItemCardType::Vamprisim, {55}, TierType::Tier3)};
        offer = {Card("Archer", SquadObjectType::Character, ObjectType::Archer),
                 Card("Fire Storm", SquadObjectType::Skill, ObjectType::FireSkill),
                 Card("Archer Big", SquadObjectType::Specific, ObjectType::ArcherBig)};
        const char* icons[] = {"hero", "sword", "upgrade"};
        const char* texts[][2] = {
            {"A hero who shoots from afar.", "Uzaktan ok atan bir kahraman."},
            {"Rains fire on the enemies around the squad.", "Takımın çevresindeki düşmanlara ateş yağdırır."},
            {"Arrows pierce one more enemy.", "Oklar bir düşmanı daha deler."}};
        // Icons and texts go in before the offer is handed to the draft, because later changes to
        // `offer` would not reach a copy.
        for (size_t i = 0; i < offer.size(); ++i) {
            offer[i].Icon = icons[i];
            offer[i].Descriptions = {texts[i][0], texts[i][1]};
        }
        draft->CardsPossibilities = offer;
        stats->goldValue = 40;
        panel->Owner().SetActive(true);
        // Initialised only once the gold, items and cards are in place, so that the panel starts
        // from complete data; one step then lets the world take it in.
        panel->Initialize();
        world->Step(kFrame);
    }

    // Language 0 is English and 1 is Turkish. The number must be set before the event, since the
    // event is what tells the texts to change.
    void SetLanguage(int language) {
        game->UIManager->LanguageCount = language;
        EventManager::InvokeEvent(EventTypes::TextChange);
    }

    // Lays out first, so that the draw list is built from current rectangles. The picture is not
    // compared with anything: the test fails here only when the file cannot be saved, and the path
    // is printed for a person to look at.
    void Snapshot(const std::string& name) {
        world->Get<engine::ui::UiSystem>().LayoutAll();
        engine::DrawList2D list;
        world->Get<engine::ui::UiSystem>().Build(list);
        engine::Image frame(kWidth, kHeight, {70, 120, 70, 255});
        uitest::Rasterize(list, frame);
        auto path = std::filesystem::path(::testing::TempDir()) / ("battle_" + name + ".png");
        ASSERT_TRUE(frame.SavePng(path));
        std::printf("%s: %s\n", name.c_str(), path.string().c_str());
    }

    // Every shown control is big enough to hit, and every shown label fits its rectangle.
    void ExpectReadable(const char* screen) {
        // Rectangles and text fits are read straight after this, so the layout must be brought up
        // to date first, above all after a change of language.
        world->Get<engine::ui::UiSystem>().LayoutAll();
        for (engine::ui::Selectable* control : world->FindObjectsOfType<engine::ui::Selectable>()) {
            // Sliders are left out of the size rule, though they are selectable too.
            if (dynamic_cast<engine::ui::Slider*>(control)) continue;
            glm::vec2 size = engine::ui::RectOf(control->Owner())->Size();
            // The shorter side decides: a button 200 wide and 40 high is judged by its 40. The
            // 0.01 allows for rounding in the layout.
            EXPECT_GE(std::min(size.x, size.y), kit::Theme::kMinTouch - 0.01f)
                << screen << ": " << control->Owner().Name();
        }
        for (engine::ui::Label* label : world->FindObjectsOfType<engine::ui::Label>())
            EXPECT_TRUE(label->Layout().fits) << screen << ": " << label->Owner().Name() << " '" << label->text << "'";
    }
};

TEST_F(BattleScreenTest, TopBarAndCardPickReadInBothLanguages) {
    panel->LevelUp(offer, true);
    Step(0.6f);
    // Turkish comes last, so the picture taken after the loop shows the Turkish texts.
    for (int language : {0, 1}) {
        SetLanguage(language);
        ExpectReadable(language ? "card pick (Turkish)" : "card pick");
    }
    Snapshot("card_pick");
}

TEST_F(BattleScreenTest, ItemShopOpensAfterAWinWithPricesAndLocks) {
    EventManager::InvokeEvent(EventTypes::Win);
    Step(1.2f);
    ASSERT_TRUE(ShopShown());
    int offered = 0;
    // Empty slots are passed over here; the count after the loop then demands that all three were
    // filled.
    for (auto& slot : shop->ItemButtons)
        if (slot.ItemCard) {
            ++offered;
            EXPECT_EQ(slot.GoldText->text, std::to_string(slot.Button->cost));
        }
    EXPECT_EQ(offered, 3);
    for (int language : {0, 1}) {
        SetLanguage(language);
        // Dealt again after the switch, so the slots are measured with an offer made in that
        // language.
        shop->CreateCards();
        ExpectReadable(language ? "shop (Turkish)" : "shop");
    }
    Snapshot("item_shop");
}

// An emptied slot keeps its place and says why: bought here, or no card left to offer.
TEST_F(BattleScreenTest, ABoughtSlotSaysSoAndASlotWithNothingLeftSaysSoldOut) {
    // Enough for all three items, which cost 97 together, so gold cannot be what stops the
    // purchase.
    stats->goldValue = 200;
    EventManager::InvokeEvent(EventTypes::Win);
    Step(1.2f);
    ASSERT_TRUE(ShopShown());
    // Looked up by type, so the test does not depend on which slot the cookie was dealt to.
    auto cookie = std::find_if(shop->ItemButtons.begin(), shop->ItemButtons.end(), [](auto& slot) {
        return slot.ItemCard && slot.ItemCard->CardType == ItemCardType::Cookie;
    });
    ASSERT_NE(cookie, shop->ItemButtons.end());
    cookie->Button->priceTag->Press();
    // Only the slot's button goes; the mark that takes its place must be visible through all its
    // parents, which is why it is asked for ActiveInHierarchy.
    EXPECT_FALSE(cookie->Button->Owner().ActiveSelf());
    EXPECT_TRUE(cookie->BoughtMark->ActiveInHierarchy());
    EXPECT_FALSE(cookie->SoldOutMark->ActiveSelf());
    EXPECT_FALSE(cookie->GlowBorder->Owner().ActiveSelf()) << "nothing to buy there now";
    for (int language : {0, 1}) {
        SetLanguage(language);
        ExpectReadable(language ? "bought slot (Turkish)" : "bought slot");
    }
    Snapshot("item_shop_bought");
    // The cookie had one level: the next offers have two cards for three slots.
    shop->CreateCards();
    int bought = 0, soldOut = 0;
    for (auto& slot : shop->ItemButtons) {
        bought += slot.BoughtMark->ActiveSelf();
        soldOut += slot.SoldOutMark->ActiveSelf();
        EXPECT_EQ(slot.SoldOutMark->ActiveSelf(), slot.ItemCard == nullptr);
    }
    // A new offer clears the bought mark: the slot left over is sold out, not bought.
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(soldOut, 1);
    ExpectReadable("sold-out slot");
}

TEST_F(BattleScreenTest, PauseAndGameEndScreens) {
    panel->statsPanel->settingsOpenView->Owner().GetComponent<engine::ui::Button>()->Press();
    Step(0.4f);
    EXPECT_TRUE(panel->settingsPanel->Owner().ActiveSelf());
    ExpectReadable("pause");
    Snapshot("pause");
    EventManager::InvokeEvent(EventTypes::Resume);
    Step(0.4f);
    EXPECT_FALSE(panel->settingsPanel->Owner().ActiveSelf());

    // One skill and one character are written straight into the picks, then the panel is told to
    // rebuild its list. The argument object is a temporary that lives only until that call
    // returns.
    picks->MySkills = {{2, "Fire Storm"}};
    picks->MyCharacters = {{false, 1, "Archer"}};
    panel->AddCardToList(*std::make_unique<IntArgs>());
    waves->WaveCount = 2;
    EventManager::InvokeEvent(EventTypes::Lose);
    Step(2.5f);
    EXPECT_TRUE(panel->gameEndPanel->Owner().ActiveSelf());
    // The wave count starts at zero, so 2 reads as chapter 3. This is checked before the languages
    // are switched, as the expected text is English.
    EXPECT_EQ(panel->chapterText->text, "Chapter 3");
    EXPECT_EQ(panel->squadContainer->ChildCount(), 3u); // the template and two cells
    for (int language : {0, 1}) {
        SetLanguage(language);
        ExpectReadable(language ? "game end (Turkish)" : "game end");
    }
    Snapshot("game_end");
}

// Every stat row of the pause popup's statistics page lies inside its clipped list: none hides below
// an edge that gives no hint of scrolling.
TEST_F(BattleScreenTest, PauseStatsPageShowsEveryStatAtOnce) {
    panel->statsPanel->settingsOpenView->Owner().GetComponent<engine::ui::Button>()->Press();
    Step(0.4f);
    // The panel holds its popups by a more general type, so the cast is needed to reach the
    // statistics button; it gives null if another kind of popup stands there.
    auto* pause = dynamic_cast<PausePanelView*>(panel->settingsPanel.Get());
    ASSERT_NE(pause, nullptr);
    auto* toStats = dynamic_cast<StatsPanelOpenView*>(pause->statsPanelOpenButton.Get());
    ASSERT_NE(toStats, nullptr);
    toStats->Owner().GetComponent<engine::ui::Button>()->Press();
    // The page has only just been opened by the press, so its rows need a layout before their
    // rectangles mean anything.
    world->Get<engine::ui::UiSystem>().LayoutAll();
    engine::SceneObject& rows = *toStats->statsContainer.Get();
    // The rows' parent is the window they are seen through; the container itself may be taller
    // than that window.
    const engine::ui::UiRect view = engine::ui::RectOf(*rows.Parent())->ScreenRect();
    size_t shown = 0;
    for (size_t i = 0; i < rows.ChildCount(); ++i) {
        engine::SceneObject& row = rows.Child(i);
        if (!row.ActiveSelf()) continue;
        ++shown;
        const engine::ui::UiRect box = engine::ui::RectOf(row)->ScreenRect();
        // Half a pixel is allowed at either edge for rounding.
        EXPECT_GE(box.min.y, view.min.y - 0.5f) << "row " << i;
        EXPECT_LE(box.max.y, view.max.y + 0.5f) << "row " << i;
    }
    // Without this count an empty page would pass, since the loop above would have no row to find
    // outside the window.
    EXPECT_EQ(shown,
              StatsPanelOpenView::Entries(*game->ItemSpecificEfects, game->ItemSpecificEfects->PlayerCaps, 0).size());
    for (int language : {0, 1}) {
        SetLanguage(language);
        ExpectReadable(language ? "pause stats (Turkish)" : "pause stats");
    }
    Snapshot("pause_stats");
}

// A price the run gold cannot cover dims its button and turns its figure red; the reroll shows the
// gold price or the advertisement mark, never both.
TEST_F(BattleScreenTest, ShortPricesDimTheirButtonAndTheRerollShowsOneWayToPay) {
    stats->goldValue = 20; // covers the 12 and the first reroll (10), not the 30 or the 55
    EventManager::InvokeEvent(EventTypes::Win);
    Step(1.2f);
    ASSERT_TRUE(ShopShown());
    for (auto& slot : shop->ItemButtons) {
        ASSERT_TRUE(slot.ItemCard);
        ASSERT_TRUE(slot.Button->priceTag);
        // Gold equal to the price is enough. With 20 gold the 12 stays open, while the 30 and the
        // 55 are dimmed.
        const bool affordable = slot.Button->cost <= stats->goldValue;
        EXPECT_EQ(slot.Button->priceTag->interactable, affordable) << slot.Button->cost;
        EXPECT_TRUE(slot.GoldText->color == (affordable ? ItemPanelView::kPrice : ItemPanelView::kShortPrice))
            << slot.Button->cost;
    }
    RerollButtonView& reroll = *shop->RerollButton;
    EXPECT_TRUE(reroll.goldImage->ActiveSelf());
    EXPECT_FALSE(reroll.adImage->ActiveSelf());
    // The figure sits inside the gold mark, so switching off the mark hides the price with it.
    EXPECT_TRUE(shop->RerollCostText->Owner().IsChildOf(*reroll.goldImage));

    stats->goldValue = 5;
    // The gold was written directly, so the shop is dealt again to judge its prices anew: 5 is
    // below the first reroll's 10 and below the cheapest item's 12.
    shop->CreateCards();
    EXPECT_FALSE(reroll.goldImage->ActiveSelf()) << "an advertisement reroll shows no gold price";
    EXPECT_TRUE(reroll.adImage->ActiveInHierarchy());
    for (auto& slot : shop->ItemButtons)
        EXPECT_FALSE(slot.Button->priceTag->interactable);

    // A tap on an affordable price buys like a tap on its slot.
    stats->goldValue = 100;
    shop->CreateCards();
    ItemPanelView::ItemButton& first = shop->ItemButtons[0];
    first.Button->priceTag->Press();
    EXPECT_FALSE(first.Button->Owner().ActiveSelf());
    // The cost is still readable on the hidden button. If the first slot held the item at 30, 70
    // gold is left.
    EXPECT_EQ(stats->goldValue, 100 - first.Button->cost);
    Snapshot("item_shop_short");
}

// Before the run's first skill the inventory says so in the player's language; the first skill takes
// the notice's place.
TEST_F(BattleScreenTest, InventoryTellsOfNoSkillsUntilTheFirstIsPicked) {
    engine::SceneObject* open = panel->Owner().Find("Body/InventoryButton");
    ASSERT_NE(open, nullptr);
    open->GetComponent<engine::ui::Button>()->Press();
    Step(0.2f);
    auto* inventory = dynamic_cast<InventoryPanelView*>(panel->inventoryPanel.Get());
    ASSERT_NE(inventory, nullptr);
    ASSERT_TRUE(inventory->emptyNotice);
    EXPECT_TRUE(inventory->emptyNotice->ActiveInHierarchy());
    for (int language : {0, 1}) {
        SetLanguage(language);
        ExpectReadable(language ? "empty inventory (Turkish)" : "empty inventory");
    }
    // The loop above ended in Turkish, so the notice must hold the Turkish word.
    EXPECT_NE(inventory->emptyNotice->Find("Text")->GetComponent<engine::ui::Label>()->text.find("yetenek"),
              std::string::npos);
    Snapshot("inventory_empty");

    picks->MySkills = {{1, "Fire Storm"}};
    // Writing the pick changes nothing on the display by itself; this event makes the open
    // inventory read the skills again.
    EventManager::InvokeEvent(EventTypes::UpdateSkillVisual);
    EXPECT_FALSE(inventory->emptyNotice->ActiveSelf());
    EXPECT_EQ(inventory->itemContainer->ChildCount(), 2u); // the template and the skill's cell
}

// On a phone with a notch the display stands inside the safe area the screen reports.
TEST_F(BattleScreenTest, TheDisplayKeepsToTheScreensSafeArea) {
    auto* safeArea = world->FindObjectOfType<CanvasSafeArea>();
    ASSERT_NE(safeArea, nullptr);
    // Given as left, low edge, width and height: the area runs from 40 to 40 + 1440 = 1480,
    // leaving 40 pixels free at one end and 80 at the other.
    world->Get<engine::Screen>().SetSafeArea({0.0f, 40.0f, float(kWidth), float(kHeight) - 120.0f});
    safeArea->ApplySafeArea();
    const engine::ui::RectTransform& body = *engine::ui::RectOf(*panel->Owner().Find("Body"));
    // Anchors are fractions of the screen: 40 of 1560 is about 0.026 and 1480 of 1560 about 0.949.
    // The full width is safe, so the right anchor stays at 1.
    EXPECT_FLOAT_EQ(body.anchorMin.y, 40.0f / kHeight);
    EXPECT_FLOAT_EQ(body.anchorMax.y, (kHeight - 80.0f) / kHeight);
    EXPECT_FLOAT_EQ(body.anchorMax.x, 1.0f);
}

TEST_F(BattleScreenTest, CurtainClosesFillsAndOpensInOneAndAHalfSeconds) {
    auto* curtain = dynamic_cast<LoadingPanelView*>(panel->loadingPanel.Get());
    ASSERT_NE(curtain, nullptr);
    EventManager::InvokeEvent(EventTypes::ChapterUp);
    // The checks fall at 0.8, 1.3 and 1.6 seconds after the event: curtain shown, bar full,
    // curtain gone. Changing one step moves all the later ones.
    Step(0.8f);
    EXPECT_TRUE(curtain->rectTransform->Owner().ActiveSelf());
    Snapshot("curtain");
    Step(0.5f);
    EXPECT_EQ(curtain->sliderText->text, "%100");
    Step(0.3f);
    EXPECT_FALSE(curtain->rectTransform->Owner().ActiveSelf());
    // The bar is back at zero once the curtain has opened, so the next chapter's loading starts
    // from empty.
    EXPECT_FLOAT_EQ(curtain->loadingSlider->Value(), 0.0f);
}

} // namespace
} // namespace rw::test
