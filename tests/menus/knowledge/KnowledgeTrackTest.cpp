// The knowledge tab's rows: the first opening pays gift 0, levels gained since the last opening fill
// their bars one after another and pay each next row once, a re-opening replays nothing, and a tab
// left during the fill finishes at the next opening without paying twice.
#include "menus/MenuFixture.h"

#include "content/screens/menus/MenuPieces.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Slider.h"
#include "interface/labels/KnowledgeSliderView.h"
#include "menus/economy/StatsManager.h"
#include "menus/knowledge/KnowledgeExpPanelView.h"
#include "menus/knowledge/KnowledgePanelView.h"
#include "menus/knowledge/KnowledgeRewardButtonView.h"
#include "menus/knowledge/KnowledgeRewardPanelView.h"
#include "menus/knowledge/RewardParentPanelView.h"

namespace {

using namespace menutest;

constexpr int32_t kRows = 4;
constexpr int32_t kMaxExp = 100;
constexpr float kFill = 0.5f; // seconds of one full bar

// Gives the rows 10, 20, 30 and 40 gold, so a single payment can be told from its amount.
int32_t GiftGold(int32_t row) {
    return 10 * (row + 1);
}

// The record holds two positions: where the player is now and what the bars last showed. Each test
// sets both through Open, and the gap between them is what the next opening animates.
struct KnowledgeTrackTest : MenuFixture {
    StatsManager* stats = nullptr;
    KnowledgePanelView* track = nullptr;

    // The menu level counts from 1 and the shown row from 0, so level 3 belongs to row 2. With no
    // gifts given, the list starts empty and is fitted to the table's four rows.
    void Open(int32_t menuLevel, int32_t exp, int32_t shownRow, float shownFill, std::vector<bool> gifts = {}) {
        BuildRun();
        save->TutorialCount = 2;
        save->currentLevel = menuLevel;
        save->currentExp = exp;
        save->level = shownRow;
        save->expRate = shownFill;
        save->earnedGifts = std::move(gifts);
        stats = &world->CreateObject("Stats").AddComponent<StatsManager>();
        for (int32_t k = 0; k < kRows; ++k)
            stats->levelSettings.Levels.push_back({kMaxExp, {{ShopType::Gold, GiftGold(k)}, {ShopType::Diamond, 1}}});
        stats->Initialize();
        game->StatsManager = stats;
        kit::RectTransform& page = kit::node(kit::canvas("Canvas"), "Page", {2400.0f, 3000.0f});
        track = &page.Owner().AddComponent<KnowledgePanelView>();
        track->levelSettings = stats->levelSettings;
        track->animationDuration = kFill;
        // The track's parts are attached to the panel before its Initialize, which relies on them.
        menuscreen::knowledgeTrack(page, *track);
        track->Initialize();
    }
    // The event only starts the opening; bars and payments follow in the frames stepped
    // afterwards.
    void OpenTab() { EventManager::InvokeEvent(EventTypes::UpdateKnowledgePanel); }
    float Bar(int32_t row) const {
        return track->orderTransforms.at(static_cast<size_t>(row))->expSlider->slider->Value();
    }
};

TEST_F(KnowledgeTrackTest, TheFirstOpeningPaysGiftZeroOnceWithItsBarEmpty) {
    Open(1, 0, 0, 0.0f);
    // Stops the test here if rows are missing, since the checks below index them.
    ASSERT_EQ(static_cast<int32_t>(track->orderTransforms.size()), kRows);
    const int32_t gold = stats->currentGold;
    OpenTab();
    Step(60);
    EXPECT_EQ(stats->currentGold, gold + GiftGold(0));
    EXPECT_FLOAT_EQ(Bar(0), 0.0f);
    OpenTab();
    Step(60);
    EXPECT_EQ(stats->currentGold, gold + GiftGold(0)) << "a re-opening pays nothing";
    EXPECT_EQ(save->earnedGifts, (std::vector<bool>{true, false, false, false}));
}

TEST_F(KnowledgeTrackTest, TwoLevelsGainedFillOneBarAfterAnotherAndPayEachNextRowOnce) {
    // The bars last showed row 0 at 0.4, while the player now stands in row 2 with 25 of 100
    // points. Bar 0 has to finish, bar 1 to fill whole and bar 2 to stop at 0.25.
    Open(3, 25, 0, 0.4f, {true, false, false, false});
    const int32_t gold = stats->currentGold;
    OpenTab();
    // The old bar needs 0.6 of a fill, the next a whole one.
    Step(static_cast<int>(0.4f * kFill / kFrame));
    EXPECT_EQ(stats->currentGold, gold) << "the old bar is still filling";
    // About 0.1 seconds are left on bar 0, bar 1 takes 0.5 and bar 2 only a quarter, so two
    // seconds cover the rest with room to spare.
    Step(static_cast<int>(2.0f / kFrame));
    // A full bar pays the row after it: bar 0 pays 20 and bar 1 pays 30. Gift 0 was already
    // collected and adds nothing.
    EXPECT_EQ(stats->currentGold, gold + GiftGold(1) + GiftGold(2));
    EXPECT_FLOAT_EQ(Bar(0), 1.0f);
    EXPECT_FLOAT_EQ(Bar(1), 1.0f);
    EXPECT_NEAR(Bar(2), 0.25f, 1e-4f);
    // The shown position has caught up with the real one, which is why the opening below has
    // nothing left to play.
    EXPECT_EQ(save->level, 2);
    EXPECT_FLOAT_EQ(save->expRate, 0.25f);
    OpenTab();
    Step(60);
    EXPECT_EQ(stats->currentGold, gold + GiftGold(1) + GiftGold(2));
    EXPECT_NEAR(Bar(2), 0.25f, 1e-4f) << "set straight to the current fraction";
}

TEST_F(KnowledgeTrackTest, ATabLeftDuringTheFillFinishesNextTimeWithoutPayingTwice) {
    Open(3, 0, 0, 0.0f, {true, false, false, false});
    const int32_t gold = stats->currentGold;
    OpenTab();
    // This steps 0.6 seconds: bar 0 fills in the first 0.5 and pays 20 gold, and the last 0.1
    // falls within the next bar.
    Step(static_cast<int>(1.2f * kFill / kFrame)); // row 1 is paid, row 2's bar is filling
    EXPECT_EQ(stats->currentGold, gold + GiftGold(1));
    // Switching the owner off and on breaks off the fill halfway, with one gift paid and the other
    // still due.
    track->Owner().SetActive(false); // another tab is chosen
    track->Owner().SetActive(true);
    OpenTab();
    // Three seconds are more than all the bars need from the start, so the result does not depend
    // on where the fill picks up.
    Step(static_cast<int>(3.0f / kFrame));
    EXPECT_EQ(stats->currentGold, gold + GiftGold(1) + GiftGold(2));
    EXPECT_EQ(save->earnedGifts, (std::vector<bool>{true, true, true, false}));
}

TEST_F(KnowledgeTrackTest, RowsShowTheirLevelRewardsAndWhetherTheyAreReached) {
    // Level 2 reaches rows 0 and 1. Row 2 is therefore the next to reach and row 3 lies beyond it,
    // which gives the three different looks checked below.
    Open(2, 0, 1, 0.0f, {true, true, false, false});
    auto& row = *track->orderTransforms[2];
    EXPECT_EQ(row.rewardParent->levelText->text, "3");
    int cells = 0;
    // Only active reward cells count, so hidden children and other decorations are left out. The
    // two expected are the gold and the diamond reward.
    for (const auto& child : row.container->Children())
        if (child->ActiveSelf() && child->GetComponent<KnowledgeRewardPanelView>()) ++cells;
    EXPECT_EQ(cells, 2);
    const kit::Theme& theme = kit::Theme::Default();
    EXPECT_EQ(track->orderTransforms[0]->rewardParent->background->sprite, theme.Button(kit::ButtonRole::Act).image);
    EXPECT_EQ(track->orderTransforms[2]->rewardParent->background->sprite, theme.Button(kit::ButtonRole::Battle).image)
        << "the next row to reach";
    EXPECT_EQ(track->orderTransforms[3]->rewardParent->background->sprite,
              theme.Button(kit::ButtonRole::Neutral).image);
    // The light frame marks the next row to reach and must not appear on the one after it.
    EXPECT_TRUE(track->orderTransforms[2]->rewardParent->lightFrame->Owner().ActiveSelf());
    EXPECT_FALSE(track->orderTransforms[3]->rewardParent->lightFrame->Owner().ActiveSelf());
}

// Which of the gift's marks shows: the glow of a gift to claim, the tick of a claimed one, the lock
// of one not reached; only the gift to claim stands at full strength.
struct GiftLook {
    // Holding the three marks in one value lets a single comparison catch a missing mark as well
    // as two shown together.
    bool ready, claimed, locked;
    bool operator==(const GiftLook&) const = default;
};

GiftLook LookOf(const KnowledgeExpPanelView& row) {
    const KnowledgeRewardButtonView& gift = *row.buttonView;
    return {gift.readyMark->ActiveSelf(), gift.claimedMark->ActiveSelf(), gift.lockedMark->ActiveSelf()};
}

float GiftAlpha(const KnowledgeExpPanelView& row) {
    return row.buttonView->Owner().GetComponent<engine::ui::CanvasGroup>()->alpha;
}

TEST_F(KnowledgeTrackTest, ClaimedClaimableAndUnreachedGiftsEachShowTheirOwnMark) {
    // Level 3 reaches rows 0 to 2 but only gift 0 is collected, so rows 1 and 2 are waiting. The
    // tab is not opened here, so the marks have to be right from Initialize alone.
    Open(3, 0, 2, 0.0f, {true, false, false, false});
    constexpr GiftLook kClaimed{false, true, false};
    constexpr GiftLook kReady{true, false, false};
    constexpr GiftLook kLocked{false, false, true};
    EXPECT_EQ(LookOf(*track->orderTransforms[0]), kClaimed);
    EXPECT_EQ(LookOf(*track->orderTransforms[1]), kReady);
    EXPECT_EQ(LookOf(*track->orderTransforms[2]), kReady);
    EXPECT_EQ(LookOf(*track->orderTransforms[3]), kLocked);
    EXPECT_FLOAT_EQ(GiftAlpha(*track->orderTransforms[1]), 1.0f);
    EXPECT_LT(GiftAlpha(*track->orderTransforms[0]), 1.0f);
    EXPECT_LT(GiftAlpha(*track->orderTransforms[3]), 1.0f);

    // Called directly on the view with no frames stepped after it, so the mark and the strength
    // must change within the call.
    track->orderTransforms[1]->buttonView->OnClickButton(); // the player claims row 1 by hand
    EXPECT_EQ(LookOf(*track->orderTransforms[1]), kClaimed);
    EXPECT_LT(GiftAlpha(*track->orderTransforms[1]), 1.0f);
    EXPECT_EQ(LookOf(*track->orderTransforms[2]), kReady) << "the other reached gift still waits";
}

} // namespace
