// The missions popup: a row in progress, a claim that pays once however often it is tapped, the row
// moving on to its next league and the completed look, in both languages.
#include "menus/MenuFixture.h"

#include "content/screens/menus/MenuPieces.h"
#include "core/presentation/UIManager.h"
#include "menus/missions/MissionClaimButtonView.h"
#include "menus/missions/MissionManager.h"
#include "menus/missions/MissionPanelView.h"
#include "menus/missions/MissionPopupPanelView.h"

namespace {

using namespace menutest;

struct MissionPopupTest : MenuFixture {
    MissionManager* missions = nullptr;
    MissionPopupPanelView* popup = nullptr;
    UIManager* ui = nullptr;

    // Builds the popup over a single kill mission. The UI manager and the mission manager are
    // handed to the game before the popup is made and initialised, since its rows need the
    // language and the missions.
    void Open(int32_t language = 0) {
        BuildRun();
        engine::SceneObject& uiObject = world->CreateObject("UI");
        // The UI manager is here for its LanguageCount alone, so its object stays switched off.
        uiObject.SetActive(false);
        ui = &uiObject.AddComponent<UIManager>();
        ui->LanguageCount = language;
        game->UIManager = ui;
        missions = &world->CreateObject("Missions").AddComponent<MissionManager>();
        Mission kills;
        // Indexed by language, 0 for English and 1 for Turkish. Both texts hold the placeholder
        // twice in different letter case, which shows how each language matches it.
        kills.descriptions = {"Defeat amount enemies (Amount)", "Şu kadar düşman yen, ŞU KADAR"};
        kills.missionType = MissionTypes::enemyKillCountType;
        // Each league pays another currency, so a payment from the wrong league would show up as a
        // different event.
        kills.leagues = {{10, false, {ShopType::Gold, 100}},
                         {20, false, {ShopType::Diamond, 5}},
                         {30, false, {ShopType::Energy, 3}}};
        missions->Missions = {kills};
        missions->Initialize();
        game->MissionManager = missions;
        popup = &menuscreen::missionsPopup(kit::canvas("Canvas"));
        // Watching starts before the popup opens, so a payment made by merely opening it would be
        // counted too.
        events->Watch({EventTypes::EarnGold, EventTypes::EarnDiamond, EventTypes::OnMissionRewardClaimed});
        popup->Owner().SetActive(true);
        popup->Initialize();
    }
    // Searches from the back, because a redraw leaves the old rows in the container for the rest
    // of the frame. Throwing when no row is found gives a failed test a clear message instead of a
    // null access.
    MissionPanelView& Row() {
        // The newest row: the rows of an earlier opening go at the frame's end.
        const auto& rows = popup->missionContainer->Children();
        for (auto child = rows.rbegin(); child != rows.rend(); ++child)
            if ((*child)->ActiveSelf())
                if (auto* row = (*child)->GetComponent<MissionPanelView>()) return *row;
        throw std::logic_error("no mission row");
    }
    // The view and the button are separate components on one object, so the button is reached
    // through the view's owner.
    static engine::ui::Button& ClaimOf(MissionPanelView& row) {
        return *row.claimButton->Owner().GetComponent<engine::ui::Button>();
    }
    void TapClaim() { ClaimOf(Row()).Press(); }
};

TEST_F(MissionPopupTest, ARowInProgressShowsItsShareAndCannotBeClaimed) {
    Open();
    Kill(7);
    // Draws the rows again, as the seven kills came after the first opening.
    popup->Initialize();
    EXPECT_EQ(Row().sliderText->text, "7/10");
    EXPECT_FLOAT_EQ(Row().completionSlider->Value(), 0.7f);
    EXPECT_EQ(Row().descriptionText->text, "Defeat 10 enemies (Amount)") << "only the exact word is replaced";
    // With 7 of 10 kills the league is not reached, so the tap must pay nothing.
    TapClaim();
    EXPECT_EQ(events->Count("EarnGold"), 0);
}

TEST_F(MissionPopupTest, AClaimPaysOnceAndTheRowMovesOnToTheNextLeague) {
    Open();
    Kill(10);
    popup->Initialize();
    EXPECT_EQ(Row().sliderText->text, "CLAIM");
    // Row() is looked up again for each press, so the second tap lands on whatever row is newest
    // after the first claim.
    ClaimOf(Row()).Press();
    ClaimOf(Row()).Press(); // a double tap
    EXPECT_EQ(events->Count("EarnGold"), 1);
    // The recorded numbers hold the paid amount alone: the claim event is watched too but adds no
    // number of its own.
    EXPECT_EQ(events->ints, (std::vector<int>{100}));
    EXPECT_EQ(events->Count("OnMissionRewardClaimed"), 1);
    EXPECT_TRUE(save->Missions.at(0).leagues[0].isOpened) << "the claim is saved";
    EXPECT_EQ(Row().currentLeague, 1);
    // Claiming does not use up the kills. The same 10 now count towards the second goal of 20.
    EXPECT_EQ(Row().sliderText->text, "10/20");
    EXPECT_EQ(Row().descriptionText->text, "Defeat 20 enemies (Amount)");
}

TEST_F(MissionPopupTest, AStaleClaimButtonOfAnotherRowCannotPayAClaimedLeagueAgain) {
    Open();
    Kill(10);
    popup->Initialize();
    // Kept across the claim, which redraws the rows. No frame is stepped until the end of the
    // test, so the old row is not yet removed while this reference is in use.
    MissionClaimButtonView& first = *Row().claimButton;
    TapClaim();
    // A row drawn before the claim still holds the claimable state of league 0.
    first.Initialize(true, missions->Missions[0], 0);
    ClaimOf(Row()).interactable = true;
    TapClaim();
    EXPECT_EQ(events->Count("EarnGold"), 1);
}

TEST_F(MissionPopupTest, AllLeaguesClaimedShowTheCompletedRowInTurkish) {
    Open(/*language=*/1);
    // The flags are set directly and no kill is counted, so the completed look below must come
    // from the claimed flags and not from progress.
    for (Leagues& league : missions->Missions[0].leagues)
        league.isOpened = true;
    popup->Initialize();
    MissionPanelView& row = Row();
    EXPECT_EQ(row.sliderText->text, "TAMAMLA");
    // Both spellings, "Şu kadar" and "ŞU KADAR", become 30, the goal of the last league.
    EXPECT_EQ(row.descriptionText->text, "30 düşman yen, 30") << "the Turkish placeholder ignores case";
    EXPECT_EQ(row.rewardText->text, "");
    EXPECT_FALSE(row.claimButton->Owner().ActiveSelf());
    EXPECT_TRUE(row.leagueImages[2]->ActiveSelf());
    EXPECT_TRUE(row.rewardImages[MissionPanelView::kCompleteImage]->ActiveSelf());
    // Full although the kill count is zero, because a completed row no longer shows a share of its
    // goal.
    EXPECT_FLOAT_EQ(row.completionSlider->Value(), 1.0f);
}

} // namespace
