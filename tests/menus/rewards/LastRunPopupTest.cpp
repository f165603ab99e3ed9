// The last-run popup: the gold first, then the experience of the chapters won, each collected with a
// tap and cleared in the currency owner; with nothing left it stays hidden.
#include "menus/MenuFixture.h"

#include "content/screens/menus/MenuPieces.h"
#include "engine/ui/Button.h"
#include "menus/economy/StatsManager.h"
#include "menus/rewards/LastPlayedRewardsButtonView.h"
#include "menus/rewards/LastPlayedRewardsPanelView.h"

namespace {

using namespace menutest;

// Experience by chapter. The first three add up to 180 and all four to 280, the two totals the
// tests expect.
constexpr int32_t kChapterExp[] = {40, 60, 80, 100};

struct LastRunPopupTest : MenuFixture {
    StatsManager* stats = nullptr;
    LastPlayedRewardsPanelView* popup = nullptr;

    // Sets up the rewards left from a run and opens the popup on them. The stats, the chapter
    // table and the language must be in place before Initialize, which decides at once what to
    // show.
    void Open(int32_t gold, int32_t chapters, int32_t language = 0) {
        BuildRun();
        save->LanguageCount = language;
        stats = &world->CreateObject("Stats").AddComponent<StatsManager>();
        game->StatsManager = stats;
        stats->lastEarnedGold = gold;
        // Despite its name this field takes the number of chapters won, not an amount of
        // experience. The popup adds up EarnExp over that many chapters.
        stats->lastEarnedXp = chapters;
        auto& waves = world->CreateObject("Waves").AddComponent<WaveManager>();
        for (int32_t exp : kChapterExp) {
            WaveSettings chapter;
            chapter.EarnExp = exp;
            waves.WaveSettingsArray.push_back(chapter);
        }
        game->WaveManager = waves;
        kit::RectTransform& canvas = kit::canvas("Canvas");
        popup = &menuscreen::lastRunPopup(canvas, {&canvas, &canvas, &canvas, &canvas});
        popup->Initialize();
    }
    // Presses the button on the owner of the popup's button view, as a tap by the player would.
    void Collect() { popup->Button->Owner().GetComponent<engine::ui::Button>()->Press(); }
    bool Shown() const { return popup->Owner().ActiveSelf(); }
    std::string Text() const { return popup->text->text; }
};

TEST_F(LastRunPopupTest, GoldThenExperienceEachCollectedOnceThenItHides) {
    Open(25, 3);
    ASSERT_TRUE(Shown());
    EXPECT_EQ(Text(), "25 Gold");
    // The owner's value is zeroed on showing and not on collecting, so the popup has to remember
    // the amount itself until the tap.
    EXPECT_EQ(stats->lastEarnedGold, 0) << "cleared as it is shown";
    Collect();
    Collect(); // a double tap flies the gold once
    // The state changes only as frames pass, so right after both taps the popup is still on the
    // gold.
    EXPECT_EQ(popup->state, LastPlayedRewardsPanelView::kGoldShown);
    // Seconds are turned into whole frames, rounded down. By 2.1 s after the tap the gold is done
    // and the experience is on show.
    Step(static_cast<int>(2.1f / kFrame));
    EXPECT_EQ(Text(), "180 XP") << "the first three chapters' experience";
    EXPECT_EQ(stats->lastEarnedXp, 0);
    Collect();
    // The experience takes the same wait, and as nothing follows it the popup closes.
    Step(static_cast<int>(2.1f / kFrame));
    EXPECT_FALSE(Shown());
}

TEST_F(LastRunPopupTest, WithoutGoldTheExperienceShowsAtOnceAndWithNothingItStaysHidden) {
    Open(0, 3);
    EXPECT_EQ(Text(), "180 XP");
    // With no gold the first state is skipped, so no tap or wait is needed to reach the
    // experience.
    EXPECT_EQ(popup->state, LastPlayedRewardsPanelView::kXpShown);
    popup->Initialize(); // the owner's values are cleared: nothing is left
    EXPECT_FALSE(Shown());
}

TEST_F(LastRunPopupTest, MoreChaptersThanTheTableCountOnlyTheTable) {
    // Nine chapters against a table of four: the sum stops at the last entry, 40 + 60 + 80 + 100 =
    // 280, and does not read past the end.
    Open(0, 9);
    EXPECT_EQ(Text(), "280 XP");
}

TEST_F(LastRunPopupTest, TheKindsWordFollowsTheLanguage) {
    // Zero chapters leave the gold as the only reward, so the text shows its Turkish word.
    Open(40, 0, /*language=*/1);
    EXPECT_EQ(Text(), "40 Altın");
}

} // namespace
