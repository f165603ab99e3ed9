// The battle panel's popup queue: one popup at a time, the run paused while one waits, the pick
// looked at again after its half second, and the win following the popups queued before it.
#include "BattleFixture.h"

namespace rw::test {
namespace {

class PopupQueueTest : public BattleFixture {
protected:
    std::vector<SquadCardSettings> offer;
    void SetUp() override {
        BattleFixture::SetUp();
        BuildBattlePanel();
        offer = {Card("Archer", SquadObjectType::Character, ObjectType::Archer),
                 Card("Fire", SquadObjectType::Skill, ObjectType::FireSkill),
                 Card("Meteor", SquadObjectType::Skill, ObjectType::MeteorSkill)};
        draft->CardsPossibilities = offer;
    }
    // Steps frame by frame until `shown` holds, failing if both popups are ever up together.
    float StepUntil(const std::function<bool()>& shown, float limit) {
        float elapsed = 0.0f;
        while (!shown() && elapsed < limit) {
            world->Step(kFrame);
            elapsed += kFrame;
            EXPECT_FALSE(PickShown() && ShopShown()) << "two popups at once";
        }
        EXPECT_TRUE(shown()) << "not shown within " << limit << " s";
        return elapsed;
    }
};

TEST_F(PopupQueueTest, SecondOfferWaitsForTheFirstPickToCloseThenHalfASecondPaused) {
    panel->LevelUp(offer, false);
    panel->LevelUp(offer, false);
    int pausesBefore = events->operator[](EventTypes::Pause);
    float first = StepUntil([this] { return PickShown(); }, 1.0f);
    EXPECT_NEAR(first, GamePanelView::kQueueDelaySeconds, 2 * kFrame);
    EXPECT_EQ((*events)[EventTypes::Pause], pausesBefore + 1);

    PickFirstCard();
    float closing = StepUntil([this] { return !PickShown(); }, 1.0f);
    EXPECT_NEAR(closing, CharacterSelectPanelView::kOpenSeconds, 2 * kFrame);
    // The pick's Resume ran the game again; the runner pauses it for the next offer.
    EXPECT_EQ((*events)[EventTypes::Pause], pausesBefore + 2);
    float second = StepUntil([this] { return PickShown(); }, 1.0f);
    EXPECT_NEAR(second, GamePanelView::kQueueDelaySeconds, 2 * kFrame);
    EXPECT_TRUE(panel->eventQueue.empty());
}

TEST_F(PopupQueueTest, FirstOfferOfARunOpensAtOnceBypassingTheQueue) {
    panel->LevelUp(offer, false);
    panel->LevelUp(offer, true);
    EXPECT_TRUE(PickShown());
    EXPECT_EQ(panel->eventQueue.size(), 1u);
}

// A win while an offer waits in the queue: the offer is shown, not lost, and the shop follows it
// without ever opening over the pick.
TEST_F(PopupQueueTest, WinWhileAnOfferWaitsShowsThePickThenTheShop) {
    panel->LevelUp(offer, false);
    Step(0.2f);
    EventManager::InvokeEvent(EventTypes::Win);
    StepUntil([this] { return PickShown(); }, 1.0f);
    EXPECT_FALSE(ShopShown());
    Step(0.6f);
    EXPECT_FALSE(ShopShown()) << "the shop waits while the pick is up";
    PickFirstCard();
    StepUntil([this] { return !PickShown(); }, 1.0f);
    float shop = StepUntil([this] { return ShopShown(); }, 2.0f);
    EXPECT_NEAR(shop, GamePanelView::kQueueDelaySeconds + GamePanelView::kWinDelaySeconds, 3 * kFrame);
}

TEST_F(PopupQueueTest, WinningTheLastChapterEndsTheRunInsteadOfOpeningTheShop) {
    waves->WaveCount = static_cast<int>(waves->WaveSettingsArray.size());
    EventManager::InvokeEvent(EventTypes::Win);
    Step(0.6f);
    EXPECT_FALSE(ShopShown());
    EXPECT_EQ((*events)[EventTypes::Lose], 1);
    EXPECT_EQ(prefs.GetInt("Saved", -1), 0);
}

// An offer with nothing the squad can take shows no popup and resumes the run.
TEST_F(PopupQueueTest, OfferWithNothingToPickResumesWithoutAPopup) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        std::vector<SquadCardSettings> cards;
    };
    std::vector<Case> cases = {
        {"seven skills owned, only a new skill offered",
         [this] {
             picks->MySkills.clear();
             for (int i = 0; i < 7; ++i)
                 picks->MySkills.push_back({1, "Owned" + std::to_string(i)});
         },
         {Card("NewSkill", SquadObjectType::Skill, ObjectType::TornadoSkill)}},
        {"no more hero kinds, only heroes offered",
         [this] { picks->CharacterDone = true; },
         {Card("Tank", SquadObjectType::Character, ObjectType::Tank)}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        c.arrange();
        int resumes = (*events)[EventTypes::Resume];
        panel->LevelUp(c.cards, true);
        EXPECT_FALSE(PickShown());
        EXPECT_EQ((*events)[EventTypes::Resume], resumes + 1);
    }
}

TEST_F(PopupQueueTest, ASecondCardTappedWhileThePickClosesDoesNothing) {
    panel->LevelUp(offer, true);
    int resumes = (*events)[EventTypes::Resume];
    PickFirstCard();
    for (auto& slot : pick->CardButtons)
        slot.Button->Owner().GetComponent<engine::ui::Button>()->Press();
    pick->rerollbutton->Owner().GetComponent<engine::ui::Button>()->Press();
    EXPECT_EQ((*events)[EventTypes::Resume], resumes + 1);
    EXPECT_FALSE(pick->rerollbutton->Owner().GetComponent<engine::ui::Button>()->IsInteractable());
}

} // namespace
} // namespace rw::test
