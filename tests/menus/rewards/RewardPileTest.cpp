// The reward fly-in as the menu shows it: a queue shows one kind at a time and flies its icons on
// each tap, zeros are skipped, a single reward flies at once; icons go only once they have landed.
#include "menus/MenuFixture.h"

#include "content/screens/menus/MenuPieces.h"
#include "core/events/StringArgs.h"
#include "engine/ui/Button.h"
#include "menus/rewards/IconFlight.h"
#include "menus/rewards/RewardPileView.h"

namespace {

using namespace menutest;

struct RewardPileTest : MenuFixture {
    RewardPileView* pile = nullptr;
    kit::RectTransform* counter = nullptr;

    // Builds a pile whose four counters are one and the same node, so every kind of reward flies
    // to the same place. The language is written to the record before the pile is made.
    void Open(int32_t language = 0) {
        BuildRun();
        save->LanguageCount = language;
        kit::RectTransform& canvas = kit::canvas("Canvas");
        counter = &kit::node(canvas, "Counter");
        // Set well away from the chest used below, so that the start and the end of a flight
        // cannot be mistaken for each other.
        counter->Place({0.8f, 1.0f}, glm::vec2(100.0f), {0.0f, -100.0f});
        pile = &menuscreen::rewardPile(canvas, {counter, counter, counter, counter});
    }
    // Icons of a kind on screen now, the hidden template aside.
    static int Flying(const engine::Ref<kit::RectTransform>& container) {
        int count = 0;
        for (const auto& child : container->Owner().Children())
            if (child->ActiveSelf()) ++count;
        return count;
    }
    // Goes through the real button of the pile, so a tap takes the same path as in the menu.
    void Tap() { pile->button->Owner().GetComponent<engine::ui::Button>()->Press(); }
    std::string Text() const { return pile->text->text; }
    bool TapShown() const { return pile->button->Owner().ActiveSelf(); }
};

TEST(IconFlightTest, AnAmountFliesTheWholeCubeRootOfItsIconsAtMostFifteen) {
    // The pairs sit on both sides of the steps: 26 gives 2 and 27, which is 3 cubed, gives 3; 3374
    // gives 14 and 3375 gives 15. Exact cubes matter because a floating-point root may come out
    // just under the whole number and be cut down by one. The root of 5000 is about 17.1 and is
    // capped at 15, while zero and negative amounts give no icons.
    const std::pair<int32_t, int32_t> cases[] = {{0, 0},  {-5, 0},    {1, 1},     {7, 1},     {8, 2},    {26, 2},
                                                 {27, 3}, {1000, 10}, {3374, 14}, {3375, 15}, {5000, 15}};
    for (auto [amount, icons] : cases)
        EXPECT_EQ(IconFlight::IconCount(amount), icons) << amount;
}

TEST_F(RewardPileTest, AQueueShowsEachKindAndFliesItsIconsOnATap) {
    Open();
    // The two lists are read side by side: 12 belongs to Gold and 4 to XP.
    pile->GetRewardsList({"Gold", "XP"}, {12, 4}, nullptr);
    EXPECT_EQ(Text(), "12 Gold");
    EXPECT_TRUE(pile->shadow->ActiveSelf());
    Tap();
    // The cube root of 12 is about 2.3, so two icons fly. The same tap already moves the text on
    // to the next kind.
    EXPECT_EQ(Flying(pile->goldContainer), 2);
    EXPECT_EQ(Text(), "4 XP");
    Tap();
    // The cube root of 4 is about 1.6, which gives one icon.
    EXPECT_EQ(Flying(pile->xpContainer), 1);
    EXPECT_FALSE(TapShown()) << "the queue is over";
    // The shadow and the text go with the last tap and do not wait for the icons to land.
    EXPECT_FALSE(pile->shadow->ActiveSelf());
    EXPECT_EQ(Text(), "");
}

TEST_F(RewardPileTest, IconsStartAtTheRewardsPlaceAndLandOnTheCounter) {
    Open();
    kit::RectTransform& chest = kit::node(*engine::ui::RectOf(pile->Owner()), "Chest");
    chest.Place({0.2f, 0.3f}, glm::vec2(300.0f));
    // Maps a rectangle's own origin into canvas space. The 1 in the third place makes it a point,
    // so the translation counts. Icon, chest and counter have different parents and can be
    // compared only in this common space.
    auto canvasPoint = [](const kit::RectTransform& rect) {
        return glm::vec2(rect.LocalToCanvas() * glm::vec3(0.0f, 0.0f, 1.0f));
    };
    // An amount of 1 launches exactly one icon, so the loop below has a single active child to
    // find.
    pile->GetSingleReward("Gold", 1, &chest);
    kit::RectTransform* icon = nullptr;
    for (const auto& child : pile->goldContainer->Owner().Children())
        if (child->ActiveSelf()) icon = engine::ui::RectOf(*child);
    ASSERT_NE(icon, nullptr);
    const float near = 1.0f; // canvas units
    // Checked before any frame is stepped, while the icon is still at its starting place.
    EXPECT_LT(glm::distance(canvasPoint(*icon), canvasPoint(chest)), near);
    // Just past the landing, but early enough that the icon still exists. The pointer is used
    // again below, so a much longer step would not do.
    Step(static_cast<int>(0.95f / kFrame)); // the move ends 0.9 s after the launch
    EXPECT_LT(glm::distance(canvasPoint(*icon), canvasPoint(*counter)), near);
}

TEST_F(RewardPileTest, ZerosAreSkippedAndAQueueOfZerosShowsNothing) {
    Open();
    pile->GetRewardsList({"Gold", "Diamond"}, {0, 3}, nullptr);
    EXPECT_EQ(Text(), "3 Diamond");
    // This call arrives while the diamonds are still on show. A queue with only zeros must
    // therefore also clear away what the earlier one displayed.
    pile->GetRewardsList({"Gold", "XP"}, {0, 0}, nullptr);
    EXPECT_FALSE(TapShown());
    EXPECT_FALSE(pile->shadow->ActiveSelf());
    EXPECT_FALSE(pile->goldImage->Owner().ActiveSelf());
}

TEST_F(RewardPileTest, TheKindWordFollowsTheLanguage) {
    Open(/*language=*/1);
    pile->GetRewardsList({"Gold"}, {250}, nullptr);
    EXPECT_EQ(Text(), "250 Altın");
    // RewardText takes the language as an argument, so these words are checked without opening a
    // pile for each.
    const std::pair<const char*, const char*> words[] = {{"XP", "Deneyim"}, {"Diamond", "Elmas"}, {"Energy", "Enerji"}};
    for (auto [kind, word] : words)
        EXPECT_EQ(RewardPileView::RewardText(kind, 5, 1), std::string("5 ") + word);
    EXPECT_EQ(RewardPileView::RewardText("Energy", 5, 0), "5 Energy");
}

TEST_F(RewardPileTest, ASingleRewardFliesAtOnceAndEachIconSoundsOnce) {
    Open();
    // Watching begins before the launch, so that an icon's sound cannot be missed.
    events->Watch({EventTypes::RewardPileSoundEvent});
    // Three diamonds make a single icon, since the cube root of 3 is about 1.4, and so a single
    // sound is expected. Passing null leaves out the start place.
    pile->GetSingleReward("Diamond", 3, nullptr);
    EXPECT_EQ(Flying(pile->diaContainer), 1);
    EXPECT_FALSE(TapShown());
    Step(60);
    EXPECT_EQ(events->Count("RewardPileSoundEvent"), 1);
    // Stops the test if the list is empty, because the next line reads its first entry.
    ASSERT_EQ(events->texts.size(), 1u);
    EXPECT_EQ(events->texts[0], "Diamond");
}

TEST_F(RewardPileTest, ASingleRewardDuringAQueueTakesTheQueuesBigIconAway) {
    Open();
    pile->GetRewardsList({"Gold", "XP"}, {12, 4}, nullptr);
    ASSERT_TRUE(pile->goldImage->Owner().ActiveSelf());
    // The queue still shows the gold and has XP waiting. The single reward flies without a tap, so
    // both the big icon and the tap button must go.
    pile->GetSingleReward("Energy", 1, nullptr);
    EXPECT_FALSE(pile->goldImage->Owner().ActiveSelf());
    EXPECT_FALSE(TapShown());
}

TEST_F(RewardPileTest, IconsInTheAirLandBeforeTheyGoAndThenAllGo) {
    Open();
    pile->GetRewardsList({"Gold"}, {5000}, nullptr);
    Tap();
    // 5000 is above the cap, which gives the longest possible flight of fifteen icons.
    ASSERT_EQ(Flying(pile->goldContainer), IconFlight::kMaxIcons);
    // The queue closed at once; the last of fifteen icons needs 2.7 s, longer than the old 2 s clean-up.
    Step(static_cast<int>(2.2f / kFrame));
    EXPECT_GT(Flying(pile->goldContainer), 0) << "the late icons are still flying";
    // Brings the total to about 3.2 s after the tap, past the 2.7 s the last icon needs, so the
    // container must be empty of flying icons.
    Step(static_cast<int>(1.0f / kFrame));
    EXPECT_EQ(Flying(pile->goldContainer), 0);
}

} // namespace
