// The menu tutorial's stages: the guided walk to the first upgrade, the player who finds the
// upgrade screen alone or returns to the map early, a purchase made before it is asked for, and the
// purchase handler that a reload must not leave behind.
#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "engine/platform/Input.h"
#include "interface/tutorial/TutorialMenu.h"
#include "support/ManagersFixture.h"

#include <gtest/gtest.h>

namespace {

using testsupport::kFrame;

struct MenuTutorialFixture : testsupport::ManagersFixture {
    rw::TutorialMenu* menu = nullptr;

    void SetUp() override {
        OpenScene("GAME");
        AddServices(world->CreateObject("Services"));
        save->TutorialCount = 1; // the battle tutorial is behind, the menu's is next
        menu = &world->CreateObject("TutorialMenu").AddComponent<rw::TutorialMenu>();
        menu->LevelDark = &world->CreateObject("LevelDark");
        menu->KnowledgeDark = &world->CreateObject("KnowledgeDark");
        menu->UpgradeDark = &world->CreateObject("UpgradeDark");
        menu->BuyUpgradeDark = &world->CreateObject("BuyUpgradeDark");
        menu->KnowLedgeInfoDark = &world->CreateObject("KnowLedgeInfoDark");
        menu->KnowLedgeInfoDark->SetActive(false);
        menu->Map = &world->CreateObject("Map");
        menu->Upgrade = &world->CreateObject("Upgrade");
        menu->Upgrade->SetActive(false);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            world->Step(kFrame);
    }
    void Tap() {
        world->Get<engine::Input>().PointerDown({10.0f, 10.0f});
        Step();
        world->Get<engine::Input>().PointerUp({10.0f, 10.0f});
        Step();
    }
};

TEST_F(MenuTutorialFixture, TheGuidedWalkEndsWithTheFirstUpgradeBoughtWithGold) {
    menu->Initialize();
    Step(2);
    EXPECT_TRUE(menu->LevelDark->ActiveSelf());
    Tap();
    EXPECT_FALSE(menu->LevelDark->ActiveSelf());
    EXPECT_TRUE(menu->KnowledgeDark->ActiveSelf());
    menu->OnClickKnowledge();
    EXPECT_TRUE(menu->KnowLedgeInfoDark->ActiveSelf());
    menu->Map->SetActive(false); // the knowledge screen covers the map
    Step(static_cast<int>(rw::TutorialMenu::kKnowledgeSeconds / kFrame) + 3);
    EXPECT_EQ(menu->Count, 5);
    EXPECT_TRUE(menu->UpgradeDark->ActiveSelf());
    EXPECT_FALSE(menu->KnowLedgeInfoDark->ActiveSelf());
    menu->OnClickUpgrade();
    menu->Upgrade->SetActive(true);
    Step(2);
    EXPECT_TRUE(menu->BuyUpgradeDark->ActiveSelf());
    rw::EventManager::InvokeEvent(rw::EventTypes::BuyWithGold, rw::IntArgs(50));
    Step(3);
    EXPECT_FALSE(menu->BuyUpgradeDark->ActiveSelf());
    EXPECT_EQ(save->TutorialCount, 2);
    EXPECT_EQ(rw::EventManager::HandlerCount(rw::EventTypes::BuyWithGold), 0);
}

TEST_F(MenuTutorialFixture, FindingTheUpgradeScreenAloneGoesStraightToThePurchase) {
    menu->Initialize();
    menu->Count = 3;
    menu->KnowLedgeInfoDark->SetActive(true);
    menu->Upgrade->SetActive(true);
    Step();
    EXPECT_EQ(menu->Count, 6); // the jump ends the pass: stage 6 is not skipped
    Step();
    EXPECT_FALSE(menu->KnowLedgeInfoDark->ActiveSelf());
    EXPECT_TRUE(menu->BuyUpgradeDark->ActiveSelf());
}

TEST_F(MenuTutorialFixture, BackOnTheMapTheKnowledgeStageEndsBeforeItsFourSeconds) {
    menu->Count = 3; // the knowledge screen was opened, and the player is back on the map
    menu->Initialize();
    Step(2);
    EXPECT_EQ(menu->Count, 5);
    EXPECT_TRUE(menu->UpgradeDark->ActiveSelf());
}

TEST_F(MenuTutorialFixture, APurchaseWithGoldBeforeThePurchaseStageLetsItPassAtOnce) {
    menu->Initialize();
    rw::EventManager::InvokeEvent(rw::EventTypes::BuyWithGold, rw::IntArgs(50));
    menu->Count = 6;
    Step(3);
    EXPECT_FALSE(menu->BuyUpgradeDark->ActiveSelf());
    EXPECT_EQ(save->TutorialCount, 2);
}

TEST_F(MenuTutorialFixture, AReloadBeforeThePurchaseLeavesNoHandler) {
    menu->Initialize();
    EXPECT_EQ(rw::EventManager::HandlerCount(rw::EventTypes::BuyWithGold), 1);
    world->Destroy(menu->Owner());
    Step();
    EXPECT_EQ(rw::EventManager::HandlerCount(rw::EventTypes::BuyWithGold), 0);
}

TEST_F(MenuTutorialFixture, OnlyTheSecondTutorialCountStartsIt) {
    for (int count : {0, 2}) {
        save->TutorialCount = count;
        menu->Initialize();
        Step(2);
        EXPECT_FALSE(menu->LevelDark->ActiveSelf()) << count;
        EXPECT_EQ(menu->Count, 0) << count;
    }
}

} // namespace
