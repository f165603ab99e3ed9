// Squad health rows, the edge tint and its flash, damage numbers, and the battle's pause, home,
// restart and revive buttons.
#include "BattleFixture.h"
#include "core/pool/ObjectPool.h"
#include "engine/ui/Slider.h"
#include "interface/battle/AdThenContinue.h"
#include "interface/battle/DamagePanelView.h"
#include "interface/battle/DamageText.h"
#include "interface/battle/GameEndPanelView.h"
#include "interface/battle/HeartPanelView.h"
#include "interface/battle/HeartSliderView.h"
#include "interface/battle/HomeButtonView.h"
#include "interface/battle/InventoryOpenButtonView.h"
#include "interface/battle/RestartButtonView.h"
#include "interface/battle/SettingsCloseButtonView.h"

namespace rw::test {
namespace {

// Builds small pieces of the battle interface by hand on the battle fixture, drives them through
// button presses, raised events and stepped time, and checks what they show or store. Heroes go
// straight into the squad's player list, which the tint and the health rows are expected to
// reflect. Button tests call a view's Initialize before pressing it, then look at panel
// visibility, the fixture's event counts, the stored preferences or the run's figures.
class BattleFeedbackTest : public BattleFixture {
protected:
    // The three values are kept apart so a test can tell full health from the base value. Heroes
    // join the list in call order, and the health rows are checked in that same order.
    PlayerController& AddHero(float health, float maxHealth, float baseHealth) {
        engine::SceneObject& object = world->CreateObject("Hero");
        auto& hero = object.AddComponent<PlayerController>();
        hero.Variables = &object.AddComponent<Variables>();
        hero.health = health;
        hero.maxHeath = maxHealth;
        hero.firstHealth = baseHealth;
        squad->Players.push_back(&hero);
        return hero;
    }
    DamagePanelView& BuildTint() {
        engine::SceneObject& object = world->CreateObject("Tint");
        auto& tint = object.AddComponent<DamagePanelView>();
        tint.leftPanel = &world->CreateObject("Left", &object).AddComponent<engine::ui::Image>();
        tint.rightPanel = &world->CreateObject("Right", &object).AddComponent<engine::ui::Image>();
        return tint;
    }
    // Goes through the Button on the view's own object, so that object must carry one; the result
    // is used without a null check.
    void Press(engine::Component& view) { view.Owner().GetComponent<engine::ui::Button>()->Press(); }
};

TEST_F(BattleFeedbackTest, EdgeTintGrowsAsALoneHeroFallsBelowHalfItsFullHealth) {
    DamagePanelView& tint = BuildTint();
    // Full health counts the bonuses: 40 of 100 is 40 % although the base value is 50.
    AddHero(40.0f, 100.0f, 50.0f);
    // Both expected tints in these tests fit 1 - 2 x health share: 40 % gives 0.2, and 25 % gives
    // 0.5 in the next test. Measured against the base value, 40 of 50 would be 80 % and give no
    // tint.
    EventManager::InvokeEvent(EventTypes::RecieveDamage);
    EXPECT_NEAR(tint.leftPanel->color.a, 0.2f, 1e-5f);
    EXPECT_NEAR(tint.rightPanel->color.a, 0.2f, 1e-5f);
    // The second hero is at only 10 %, yet the tint must vanish, because it is meant for a hero
    // standing alone.
    AddHero(10.0f, 100.0f, 100.0f);
    EventManager::InvokeEvent(EventTypes::UpdateHeartVisual);
    EXPECT_FLOAT_EQ(tint.leftPanel->color.a, 0.0f);
}

TEST_F(BattleFeedbackTest, DeathFlashIsNotRestartedAndEndsOnTheSquadsTint) {
    DamagePanelView& tint = BuildTint();
    AddHero(25.0f, 100.0f, 100.0f);
    EventManager::InvokeEvent(EventTypes::DamageFlash);
    Step(0.6f);
    EventManager::InvokeEvent(EventTypes::DamageFlash); // a second death during the flash
    // Now 1.05 s after the first event but only 0.45 s after the second. A flash restarted at 0.6
    // s would still be running here.
    Step(0.45f);
    EXPECT_FALSE(tint.borderFlash);
    // The flash must hand back the tint for 25 % health, not zero and not its own last value.
    EXPECT_NEAR(tint.leftPanel->color.a, 0.5f, 1e-5f);
}

TEST_F(BattleFeedbackTest, HealthRowsShowTheHealthLostAgainstFullHealth) {
    engine::SceneObject& object = world->CreateObject("Hearts");
    auto& hearts = object.AddComponent<HeartPanelView>();
    hearts.heartContainer = &world->CreateObject("Rows", &object);
    engine::SceneObject& row = world->CreateObject("Row", hearts.heartContainer.Get());
    row.AddComponent<engine::ui::Slider>();
    row.AddComponent<HeartSliderView>();
    hearts.heartOrderTemplate = &row;
    AddHero(30.0f, 120.0f, 100.0f);
    AddHero(100.0f, 100.0f, 100.0f);
    // The heroes are added before this call, since the rows are expected straight after it.
    hearts.Initialize();
    auto bars = hearts.heartContainer->GetComponentsInChildren<HeartSliderView>();
    // Two heroes give two rows, although the template row was also created inside the container.
    ASSERT_EQ(bars.size(), 2u);
    EXPECT_FLOAT_EQ(bars[0]->slider->maxValue, 120.0f);
    // The bar fills with what is missing: 120 - 30 = 90. An unhurt hero therefore reads 0.
    EXPECT_FLOAT_EQ(bars[0]->slider->Value(), 90.0f);
    EXPECT_FLOAT_EQ(bars[1]->slider->Value(), 0.0f);
}

TEST_F(BattleFeedbackTest, ZeroDamageGoesBackToThePoolAtOnceAndANumberAfterHalfASecond) {
    engine::SceneObject& poolObject = world->CreateObject("Pool");
    // The pool stays inactive until its Pools list is filled, so anything it does on activation
    // finds the entry.
    poolObject.SetActive(false);
    auto& pool = poolObject.AddComponent<ObjectPool>();
    engine::SceneObject& number = world->CreateObject("Number");
    number.SetActive(false);
    number.AddComponent<DamageText>();
    pool.Pools = {{ObjectType::DamageTest, &number, 2, 4}};
    poolObject.SetActive(true);
    game->ObjectPool = &pool;
    engine::SceneObject* shown = pool.SpawnFromPool(ObjectType::DamageTest, {0, 2, 0}, {0, 0, 0});
    ASSERT_NE(shown, nullptr);
    shown->GetComponent<DamageText>()->Initialize(false, "0");
    // No time has passed since the spawn: the text "0" alone sends the object back during
    // Initialize.
    EXPECT_FALSE(shown->ActiveSelf());
    shown = pool.SpawnFromPool(ObjectType::DamageTest, {0, 2, 0}, {0, 0, 0});
    shown->GetComponent<DamageText>()->Initialize(true, "12");
    Step(0.4f);
    EXPECT_TRUE(shown->ActiveSelf());
    // Brings the total to 0.55 s. Together with the check at 0.4 s this brackets the half second a
    // number stays up.
    Step(0.15f);
    EXPECT_FALSE(shown->ActiveSelf());
}

TEST_F(BattleFeedbackTest, InventoryButtonShowsTheInventoryAndResumeHidesIt) {
    BuildBattlePanel();
    engine::SceneObject& inventory = Popup("Inventory", &panel->Owner());
    panel->inventoryPanel = &inventory.AddComponent<PanelViewBase>();
    inventory.SetActive(false);
    auto& open = ButtonObject("Open", panel->Owner()).AddComponent<InventoryOpenButtonView>();
    open.Initialize();
    Press(open);
    EXPECT_TRUE(inventory.ActiveSelf());
    EXPECT_EQ((*events)[EventTypes::Pause], 1);
    // The event is raised directly and no button is pressed, so the panel has to hide the
    // inventory by listening for it.
    EventManager::InvokeEvent(EventTypes::Resume);
    EXPECT_FALSE(inventory.ActiveSelf());
}

TEST_F(BattleFeedbackTest, ClosingSettingsBeforeAQueuedPickKeepsThePickAndRaisesNoResume) {
    BuildBattlePanel();
    engine::SceneObject& settings = Popup("Settings", &panel->Owner());
    panel->settingsPanel = &settings.AddComponent<PanelViewBase>();
    auto& close = ButtonObject("Close", settings.Child(0)).AddComponent<SettingsCloseButtonView>();
    close.Initialize();
    SquadCardSettings skill = Card("Fire", SquadObjectType::Skill, ObjectType::FireSkill);
    draft->CardsPossibilities = {skill};
    panel->LevelUp({skill}, false);
    Step(0.2f);
    // Counts only grow, so later checks compare with this value instead of assuming that no Resume
    // came before.
    int resumes = (*events)[EventTypes::Resume];
    // Settings close 0.2 s after the level-up, before the pick is checked as shown. The pick must
    // still appear afterwards.
    Press(close);
    EXPECT_EQ((*events)[EventTypes::Resume], resumes);
    Step(0.5f);
    EXPECT_TRUE(PickShown());
    // The same button pressed again with the pick on screen must not raise Resume either.
    Press(close);
    EXPECT_EQ((*events)[EventTypes::Resume], resumes);
}

TEST_F(BattleFeedbackTest, RestartPaysATenthOfTheKillsInMenuGold) {
    struct Case {
        int kills, gold;
    };
    // The tenth is rounded down: 25 kills pay 2 and 9 pay nothing.
    for (Case c : {Case{25, 2}, Case{9, 0}}) {
        stats->killValue = c.kills;
        // Reset for each case, so the 2 gold from the first cannot be mistaken for a payment in
        // the second.
        stats->currentGold = 0;
        auto& restart = ButtonObject("Restart", world->CreateObject("Bar")).AddComponent<RestartButtonView>();
        restart.Initialize();
        Press(restart);
        EXPECT_EQ(stats->currentGold, c.gold) << c.kills << " kills";
        EXPECT_EQ(prefs.GetInt("Restart"), 1);
    }
}

// The menu pays the kills it finds in the record: leaving by the home button writes them first.
TEST_F(BattleFeedbackTest, LeavingByHomeWritesTheRunsKillsForTheMenuToPay) {
    // The live figure and the record differ on purpose: 95 can only reach the record through the
    // press.
    stats->killValue = 95;
    record->killValue = 0; // the record as the last checkpoint left it
    auto& home = ButtonObject("Home", world->CreateObject("Bar")).AddComponent<HomeButtonView>();
    home.Initialize();
    Press(home);
    EXPECT_EQ(record->killValue, 95);
}

TEST_F(BattleFeedbackTest, ReviveIsOfferedOnceAChapterIsWonAndOnlyForItsOwnAnswer) {
    struct Case {
        int wave;
        const char* flag;
        bool offered;
    };
    engine::SceneObject& end = Popup("End", nullptr);
    auto& endPanel = end.AddComponent<GameEndPanelView>();
    auto& revive = ButtonObject("Revive", end.Child(0)).AddComponent<AdThenContinue>();
    endPanel.reviveButton = &revive;
    // The offered case comes last because the steps after the loop need its state: the button
    // active and the flag at AdNotUsed.
    for (Case c : {Case{0, "AdNotUsed", false}, Case{2, "AdUsed", false}, Case{2, "AdNotUsed", true}}) {
        waves->WaveCount = c.wave;
        prefs.SetString("AdActive", c.flag);
        endPanel.Initialize();
        EXPECT_EQ(revive.Owner().ActiveSelf(), c.offered) << c.wave << " " << c.flag;
    }
    EventManager::InvokeEvent(EventTypes::RewardedDone, StringArgs("")); // nothing asked yet
    Press(revive);
    // An answer meant for another request arrives while the revive is waiting. The check below
    // covers this one and the empty answer sent before the press, as either would have changed the
    // flag.
    EventManager::InvokeEvent(EventTypes::RewardedDone, StringArgs("ItemReroll"));
    EXPECT_EQ(prefs.GetString("AdActive"), "AdNotUsed");
    EventManager::InvokeEvent(EventTypes::RewardedDone, StringArgs("revivead"));
    EXPECT_EQ(prefs.GetString("AdActive"), "AdActive");
    // The matching answer also asks for a scene load. No frame is stepped after it, so the load is
    // still pending here.
    EXPECT_TRUE(world->IsLoadPending());
}

} // namespace
} // namespace rw::test
