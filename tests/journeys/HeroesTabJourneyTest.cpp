// Journeys by touch through the heroes tab: a hero unlocked with gold is offered in the next run,
// and a skin bought and worn is the one the hero wears in battle; both survive a restart.
#include "characters/heroes/PlayerController.h"
#include "characters/heroes/PlayerVariables.h"
#include "characters/squad/SquadManager.h"
#include "core/save/SaveRecord.h"
#include "engine/data/Json.h"
#include "engine/data/Reflect.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Carousel.h"
#include "interface/menu/SkinSelectButtonView.h"
#include "menus/heroes/HeroePanelView.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/ReturningPlayer.h"
#include "playtest/gallery/Gallery.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using rw::ObjectType;

// Run after each tap or swipe so that the menu has caught up before the next look; the tests wait
// twice this, 3 seconds, after a restart.
constexpr float kSettleSeconds = 1.5f;
constexpr float kSwipeSeconds = 0.3f;
constexpr float kSwipeInset = 40.0f; // screen pixels inside the strip's ends
// Bounds the search, so that a cell which never comes into reach ends in a failed check and not in
// an endless loop.
constexpr int kMaxSwipes = 6;
constexpr int kHeroCount = 15;
// Counted from 0, like the rows the boot helper appends, so it must stay below kHeroCount.
constexpr int kHealerRow = 11; // the healer's place in the unlock record
constexpr int kHealerGold = 1200;
constexpr int kHoodDiamonds = 60;
constexpr const char* kHeroesTab = "Canvas/Menu/BottomBar/Heroes";
constexpr const char* kMapTab = "Canvas/Menu/BottomBar/Map";
constexpr const char* kBattle = "Canvas/Menu/Tabs/Map/Content/BattleButton";
constexpr const char* kPayGold = "Canvas/Menu/Tabs/Heroes/Content/PayGold";
constexpr const char* kBuySkin = "Canvas/Menu/Tabs/Heroes/Content/BuySkin";
constexpr const char* kSurePay = "Canvas/HeroSurePanel/Body/Content/Pay";
constexpr const char* kSkinTab = "Canvas/HeroDescription/Body/Content/SkinTab";
constexpr const char* kCloseAbout = "Canvas/HeroDescription/Body/Close";
constexpr const char* kCards[] = {"Canvas/GamePanel/Body/CardPick/Body/Content/Cards/Card0",
                                  "Canvas/GamePanel/Body/CardPick/Body/Content/Cards/Card1",
                                  "Canvas/GamePanel/Body/CardPick/Body/Content/Cards/Card2"};

// A returning player whose only hero is the Archer, with the day's calendar already seen.
void BootWithTheArcherAlone(playtest::Driver& driver, int gold, int diamonds) {
    rw::SaveRecord record = playtest::ReturningPlayer();
    record.currentGold = gold;
    record.currentDiamond = diamonds;
    // Rows are appended, so row 0 is the open one and kHealerRow finds its row only as long as the
    // returning player's record brings no cards of its own.
    for (int row = 0; row < kHeroCount; ++row)
        record.Cards.push_back({"", "", row == 0});
    driver.Boot();
    playtest::BootCalendarSeen(driver, engine::ToJson(record));
    driver.RunFor(kSettleSeconds);
}

// Reads the saved preferences and not the live game objects, so a check on the result shows what
// was really written to the save.
rw::SaveRecord Stored(playtest::Driver& driver) {
    return engine::FromJson<rw::SaveRecord>(driver.Preferences().GetString("SaveData", ""));
}

rw::HeroePanelView& Panel(playtest::Driver& driver) {
    auto* panel = driver.World().FindObjectOfType<rw::HeroePanelView>();
    EXPECT_TRUE(panel);
    return *panel;
}

// A failed ASSERT leaves only this helper: the failure is recorded, but the calling test goes on
// with its next line.
void Tap(playtest::Driver& driver, const char* path) {
    ASSERT_TRUE(driver.TapObject(path)) << path;
    driver.RunFor(kSettleSeconds);
}

// Taps the hero's cell in the strip of the heroes tab, swiping the strip along until it is in reach.
void ChooseHero(playtest::Driver& driver, ObjectType hero) {
    Tap(driver, kHeroesTab);
    rw::HeroePanelView& panel = Panel(driver);
    // The cell's place in the panel's characters also serves as its page number in the strip and
    // as the currentIndex expected at the end, so the three must share one order.
    int index = -1;
    for (size_t i = 0; i < panel.characters.size(); ++i)
        if (panel.characters[i].Card.SquadCardType == hero) index = static_cast<int>(i);
    ASSERT_GE(index, 0) << "no cell for " << engine::EnumName(hero);
    engine::SceneObject& cell = *panel.smallScrollRect->PageObject(index);
    auto strip = engine::ui::RectOf(panel.smallScrollRect->Owner())->ScreenRect();
    // The finger goes from the right end to the left at half height, which brings in later cells
    // only; nothing swipes back to an earlier one.
    const glm::vec2 from{strip.max.x - kSwipeInset, strip.Center().y};
    const glm::vec2 to{strip.min.x + kSwipeInset, strip.Center().y};
    // The tap is tried before each swipe, so a cell already in reach is chosen without moving the
    // strip, and a tap that lands ends the loop.
    for (int swipe = 0; swipe < kMaxSwipes && !driver.TapObject(cell); ++swipe) {
        driver.Drag(from, to, kSwipeSeconds);
        driver.RunFor(kSettleSeconds);
    }
    // A tap that lands leaves the loop with no wait of its own, so the panel gets its time here
    // before currentIndex is read.
    driver.RunFor(kSettleSeconds);
    ASSERT_EQ(panel.currentIndex, index);
}

// Works on the page the panel currently shows, so the heroes tab must be open with the wanted hero
// chosen, as ChooseHero leaves it.
void OpenSkins(playtest::Driver& driver) {
    rw::HeroePanelView& panel = Panel(driver);
    engine::SceneObject* page = panel.bigScrollRect->PageObject(panel.currentIndex);
    ASSERT_TRUE(page && page->Find("Info"));
    ASSERT_TRUE(driver.TapObject(*page->Find("Info")));
    driver.RunFor(kSettleSeconds);
    Tap(driver, kSkinTab);
}

// Goes by the button's ID and not its place on screen; the skin tab must be open already. Reaching
// the end of the loop means that no button has this ID.
void TapSkin(playtest::Driver& driver, int id) {
    for (rw::SkinSelectButtonView* skin : driver.World().FindObjectsOfType<rw::SkinSelectButtonView>())
        if (skin->ID == id) {
            ASSERT_TRUE(driver.TapObject(skin->Owner()));
            driver.RunFor(kSettleSeconds);
            return;
        }
    FAIL() << "no skin button " << id;
}

// Slots that are missing or hidden are skipped, so the list is as long as the number of cards on
// show, in slot order.
std::vector<std::string> OfferedCards(playtest::Driver& driver) {
    std::vector<std::string> names;
    for (const char* card : kCards)
        if (engine::SceneObject* slot = driver.Find(card); slot && slot->ActiveInHierarchy())
            names.push_back(driver.LabelText(std::string(card) + "/Title"));
    return names;
}

void StartBattle(playtest::Driver& driver) {
    Tap(driver, kMapTab);
    Tap(driver, kBattle);
}

TEST(HeroesTabJourney, AHeroUnlockedWithGoldIsOfferedInTheNextRunAfterARestart) {
    playtest::Driver driver;
    BootWithTheArcherAlone(driver, 1500, 0);
    StartBattle(driver);
    // Compares the whole list, so a second card beside the Archer fails too.
    EXPECT_EQ(OfferedCards(driver), std::vector<std::string>{"Archer"}) << "only the unlocked first-pick hero";

    driver.Restart();
    driver.RunFor(kSettleSeconds * 2);
    ChooseHero(driver, ObjectType::Healer);
    Tap(driver, kPayGold);
    Tap(driver, kSurePay);
    EXPECT_TRUE(Stored(driver).Cards.at(kHealerRow).IsOpened);
    // 1500 - 1200 leaves 300, too little for the same price again.
    EXPECT_EQ(Stored(driver).currentGold, 1500 - kHealerGold);
    EXPECT_FALSE(driver.Find(kPayGold)->ActiveSelf()) << "the offer gives way to the available mark";

    driver.Restart();
    driver.RunFor(kSettleSeconds * 2);
    EXPECT_EQ(Stored(driver).currentGold, 1500 - kHealerGold) << "paid once";
    StartBattle(driver);
    std::vector<std::string> offered = OfferedCards(driver);
    // Looks for the Healer anywhere in the list, since the Archer is unlocked as well and may be
    // offered beside it.
    EXPECT_NE(std::find(offered.begin(), offered.end(), "Healer"), offered.end());
    EXPECT_EQ(driver.Errors(), 0);
}

TEST(HeroesTabJourney, ASkinBoughtAndWornIsWhatTheHeroWearsInBattleAfterARestart) {
    playtest::Driver driver;
    BootWithTheArcherAlone(driver, 0, 100);
    ChooseHero(driver, ObjectType::Archer);
    OpenSkins(driver);
    TapSkin(driver, 1); // previewed: the hood is not owned yet
    // The buy button belongs to the tab's own content and not to the description panel, so the
    // panel is closed before paying.
    Tap(driver, kCloseAbout);
    Tap(driver, kBuySkin);
    Tap(driver, kSurePay);
    EXPECT_EQ(Stored(driver).currentDiamond, 100 - kHoodDiamonds);
    OpenSkins(driver);
    TapSkin(driver, 1); // owned now: worn
    Tap(driver, kCloseAbout);

    driver.Restart();
    driver.RunFor(kSettleSeconds * 2);
    rw::SaveRecord stored = Stored(driver);
    ASSERT_FALSE(stored.AllSkins.empty());
    EXPECT_EQ(stored.AllSkins.front().PlayerType, ObjectType::Archer);
    EXPECT_EQ(stored.AllSkins.front().Index, 1);
    EXPECT_EQ(stored.currentDiamond, 100 - kHoodDiamonds) << "paid once";
    StartBattle(driver);
    // With the Archer as the only open hero, the first card is the Archer's, and picking it puts
    // the hero checked below into the squad.
    ASSERT_TRUE(driver.TapObject(kCards[0]));
    driver.RunFor(kSettleSeconds);
    auto* squad = driver.World().FindObjectOfType<rw::SquadManager>();
    ASSERT_TRUE(squad && !squad->Players.empty());
    auto* variables = squad->Players.front()->Owner().GetComponent<rw::PlayerVariables>();
    // More than one entry is required because index 1 is read next; it is the same number as the
    // skin's ID and the stored Index.
    ASSERT_TRUE(variables && variables->CharacterSkins.size() > 1);
    EXPECT_TRUE(variables->CharacterSkins[1].Skin.front()->ActiveSelf()) << "the hood is worn in battle";
    // The default look must be off as well: the hood replaces it and is not shown on top of it.
    EXPECT_FALSE(variables->CharacterSkins[0].Skin.front()->ActiveSelf());
    EXPECT_EQ(driver.Errors(), 0);
}

} // namespace
