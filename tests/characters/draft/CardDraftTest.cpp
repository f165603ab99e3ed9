// The card draft: hero and skill picks, the merged heroes' upgrade cards, saved picks replayed on a
// continued run without counting anything twice, and offers that no longer hold exhausted cards.
#include "characters/SquadFixture.h"
#include "core/events/StringArgs.h"
#include "core/presentation/UIManager.h"
#include "interface/battle/GamePanelView.h"
#include "menus/heroes/CharacterCardsOpenManager.h"

using namespace squadtest;

namespace {

// Drives the card draft through the events a running game raises, then checks the recorded picks,
// the offers, the item and upgrade counters and the save against each other. Joining heroes, skill
// events and upgrade events change picks and offers; PortalJumpStart writes them to the save and
// ResetSave empties both. A continued run goes the other way: a test fills the save and the
// preferences by hand, and Continue initializes the managers so that they rebuild the squad from
// it. The managers are shared fixture state, so the order of joins, deaths, events and frames
// within a test decides the result.
class Draft : public SquadScene {
protected:
    void Skill(ObjectType kind) { EventManager::InvokeEvent(EventTypes::CreateSkill, PoolTypeArgs(kind)); }
    void Upgrade(ObjectType kind) { EventManager::InvokeEvent(EventTypes::EarnSpecific, PoolTypeArgs(kind)); }
    // Gives a pointer into picks->MySkills, or null when no pick carries the name. It is good only
    // until that list next changes, so look it up again after another skill event.
    const MySkill* SkillPick(const std::string& name) const {
        for (const MySkill& pick : picks->MySkills)
            if (pick.SquadSettings == name) return &pick;
        return nullptr;
    }
    // Continues a run from the record: a fresh scene's managers replay what the record holds.
    void Continue() {
        // The flag is set before the first Initialize, so that all four managers start up with a
        // saved run on record.
        preferences.SetInt("Saved", 1);
        upgrades->Initialize();
        items->Initialize();
        squad->Initialize();
        // The cards come last, so that picks replayed from the save find the upgrades, items and
        // squad already initialized.
        cards->Initialize();
    }
};

TEST_F(Draft, SecondHeroOfAKindRaisesThePickAndSkillsLeaveAtMaxLevel) {
    Join(ObjectType::Healer);
    Join(ObjectType::Healer);
    // Two healers share one pick whose Level counts them; a list of two picks at level 1 would be
    // wrong. The assert also guards the index below.
    ASSERT_EQ(picks->MyCharacters.size(), 1u);
    EXPECT_EQ(picks->MyCharacters[0].Level, 2);
    Skill(ObjectType::MeteorSkill);
    EXPECT_TRUE(Offered("MeteorSkill"));
    Skill(ObjectType::MeteorSkill);
    EXPECT_FALSE(Offered("MeteorSkill")) << "MaxLevel 2 reached";
    EXPECT_EQ(SkillPick("MeteorSkill")->Level, 2);
}

TEST_F(Draft, HeroDeathLowersItsPickAndAMergedHerosDeathRemovesIt) {
    Join(ObjectType::Healer);
    Join(ObjectType::Healer);
    // Of two healers one falls, so the pick goes from level 2 to 1 and stays in the list.
    Leave(*squad->Players[0]);
    ASSERT_EQ(picks->MyCharacters.size(), 1u);
    EXPECT_EQ(picks->MyCharacters[0].Level, 1);
    // One healer is still standing, so these two joins make three and set off the merge.
    Join(ObjectType::Healer);
    Join(ObjectType::Healer); // the third: merge
    ASSERT_EQ(picks->MyCharacters.size(), 1u);
    Leave(*squad->Players[0]); // the merged healer falls
    EXPECT_TRUE(picks->MyCharacters.empty()) << "a dead merged hero does not come back on continue";
    EXPECT_FALSE(Offered("HealerBig"));
}

TEST_F(Draft, UpgradeCardTakesEachValueThenLeavesAndIsLostWithItsHero) {
    for (int i = 0; i < 3; ++i)
        Join(ObjectType::Archer);
    // The upgrade card enters the offers through the merge of the three archers.
    ASSERT_TRUE(Offered("ArcherBig"));
    // A copy, so that the picks below change the live offers but not this list.
    std::vector<SquadCardSettings> queued = cards->CardsPossibilities; // an offer waiting in the queue
    std::vector<int32_t> seen;
    for (int i = 0; i < 3; ++i) {
        Upgrade(ObjectType::ArcherBig);
        // The count is recorded after each pick, which proves the steps in between and not just
        // the final 3.
        seen.push_back(upgrades->Archer_PiercingCount);
    }
    EXPECT_EQ(seen, (std::vector<int32_t>{1, 2, 3})); // 3.5 truncated
    EXPECT_FALSE(Offered("ArcherBig"));
    // The queued snapshot still shows the card: it is dropped when shown, and a pick of it is ignored.
    std::vector<SquadCardSettings> shown = cards->DropExhaustedCards(queued);
    // Exactly one entry goes: the other cards of the queued offer must survive the filter.
    EXPECT_EQ(shown.size(), queued.size() - 1);
    EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [](const auto& c) { return c.Name == "ArcherBig"; }));
    Upgrade(ObjectType::ArcherBig);
    // A fourth pick must move neither the value nor the card's level; checking both catches a
    // level that runs on past the last value.
    EXPECT_EQ(upgrades->Archer_PiercingCount, 3);
    EXPECT_EQ(upgrades->Cards[0].Level, 3);
    // The merged archer is the sole player left, and its death takes both the value and the card's
    // level back to 0.
    Leave(*squad->Players[0]);
    EXPECT_EQ(upgrades->Archer_PiercingCount, 0);
    EXPECT_EQ(upgrades->Cards[0].Level, 0);
}

TEST_F(Draft, QueuedOfferDropsASkillThatReachedItsMaxLevel) {
    Skill(ObjectType::MeteorSkill);
    // Taken between the two picks, at level 1 of 2, so the copy still holds the skill that the
    // second pick exhausts.
    std::vector<SquadCardSettings> queued = cards->CardsPossibilities;
    Skill(ObjectType::MeteorSkill);
    std::vector<SquadCardSettings> shown = cards->DropExhaustedCards(queued);
    EXPECT_TRUE(std::none_of(shown.begin(), shown.end(), [](const auto& c) { return c.Name == "MeteorSkill"; }));
    EXPECT_EQ(shown.size(), queued.size() - 1);
}

TEST_F(Draft, ASaveWithinTheSecondAfterAMergeSavesTheHeroAsMerged) {
    for (int i = 0; i < 3; ++i)
        Join(ObjectType::Archer);
    // No frame runs between the third join and this event, so the save happens before any time has
    // passed since the merge.
    EventManager::InvokeEvent(EventTypes::PortalJumpStart);
    ASSERT_EQ(save->MyCharacters.size(), 1u);
    EXPECT_TRUE(save->MyCharacters[0].IsBig);
    // A merged hero is saved at level 1, not at the 3 that its three archers would add up to.
    EXPECT_EQ(save->MyCharacters[0].Level, 1);
}

TEST_F(Draft, ReplayOfSavedPicksRebuildsTheSquadWithoutCountingTwice) {
    // A run saved at a portal: a merged archer, two healers, a skill at level 1 of 3 and one at its max;
    // the item pool holds SupportLove, counted for the two healers.
    InGameItemCardSettings supportLove;
    supportLove.CardType = ItemCardType::SupportLove;
    // The 8 counts once per support hero: two healers give the 16 damage stored further down.
    supportLove.Values = {8, 0};
    supportLove.Costs = {200};
    cards->ItemCardCatalog = {supportLove};
    cards->ItemCards = {supportLove}; // a fresh scene's shop holds the authored cards
    // The Mushroom entry at level 0 must bring back neither a hero nor a pick: one archer and two
    // healers make three players, and two picks remain.
    save->MyCharacters = {{true, 1, "Archer"}, {false, 2, "Healer"}, {false, 0, "Mushroom"}};
    save->MySkills = {{1, "FireSkill"}, {2, "MeteorSkill"}};
    save->MyItems = {{1, "SupportLove"}};
    save->Archer_PiercingCount = 2;
    save->L2Cards = upgrades->Cards;
    // Level 2 of the card matches the piercing count of 2 above; the two are saved separately and
    // have to agree.
    save->L2Cards[0].Level = 2;
    items->supports = true;
    items->supportCount = 2;
    items->Damage = 16.0f;
    items->skillCount = 3; // the stored pool counts the three skill levels already
    // The pool is written out as text while its fields hold the run's values, so this must come
    // before they are cleared below.
    preferences.SetString(ItemSpecificEfects::kItemValuesKey, items->ToText());
    preferences.SetInt(ItemSpecificEfects::kTakeItemsKey, 1);
    // Cleared so that a 16 or a 3 found after Continue cannot be left over from this set-up.
    items->Damage = 0.0f;
    items->supports = false;
    items->supportCount = 0;
    items->skillCount = 0;

    Continue();

    EXPECT_EQ(squad->Players.size(), 3u);
    EXPECT_EQ(squad->bigCount, 1);
    EXPECT_EQ(squad->rangedCount, 1);
    EXPECT_EQ(squad->supportCount, 2);
    // Counting the two healers once more would give 32.
    EXPECT_FLOAT_EQ(items->Damage, 16.0f) << "the restored bonus is not added again for the replayed healers";
    ASSERT_EQ(picks->MyCharacters.size(), 2u);
    EXPECT_EQ(picks->MyCharacters[0].SquadSettings, "Archer");
    EXPECT_EQ(picks->MyCharacters[0].Level, 1);
    EXPECT_EQ(picks->MyCharacters[1].Level, 2);
    EXPECT_EQ(SkillPick("FireSkill")->Level, 1);
    EXPECT_EQ(SkillPick("MeteorSkill")->Level, 2);
    // The saved levels 1 and 2 add up to the stored 3; counting them again would give 6.
    EXPECT_EQ(items->skillCount, 3) << "the replayed skill levels are not counted again";
    EXPECT_TRUE(Offered("FireSkill")) << "below its MaxLevel it stays offered";
    EXPECT_FALSE(Offered("MeteorSkill"));
    EXPECT_EQ(upgrades->Archer_PiercingCount, 2);
    EXPECT_TRUE(Offered("ArcherBig")) << "the merged archer's upgrade is offered again at its saved level";
    // One more pick moves the value from the saved 2 to 3, so the replay restored the position in
    // the value list as well as the number.
    Upgrade(ObjectType::ArcherBig);
    EXPECT_EQ(upgrades->Archer_PiercingCount, 3);
    // The replayed archer's pick is checked as big only after 1.25 s, past the second that follows
    // a merge.
    Frame(1.25f);
    EXPECT_TRUE(picks->MyCharacters[0].IsBig);
}

TEST_F(Draft, ABoughtMysteryBoxShortensTheBoxIntervalAgainOnContinue) {
    InGameItemCardSettings box;
    box.CardType = ItemCardType::MysteryBox;
    box.Values = {0.5f};
    box.Costs = {100, 100};
    cards->ItemCardCatalog = {box};
    // Saved as level and name. Level 2 uses up both of the card's prices, so its effect has to be
    // applied for two purchases.
    save->MyItems = {{2, "MysteryBox"}};
    Continue();
    EXPECT_FLOAT_EQ(game->CollectableManager->DropRate, 1.25f);
}

TEST_F(Draft, TheEventMapReplaysNothingAndLeavesTheStoredRunAlone) {
    save->MyCharacters = {{false, 2, "Healer"}};
    // Set before the cards initialize, because their start-up is where the stored healers would be
    // replayed.
    game->StatsManager->isEventMap = true;
    cards->Initialize();
    EXPECT_TRUE(squad->Players.empty());
    Join(ObjectType::Archer);
    // On a normal run these two events would empty the save and then write the archer into it;
    // here the stored healer has to outlast both.
    EventManager::InvokeEvent(EventTypes::ResetSave);
    EventManager::InvokeEvent(EventTypes::PortalJumpStart);
    EXPECT_EQ(save->MyCharacters.size(), 1u);
    EXPECT_EQ(save->MyCharacters[0].SquadSettings, "Healer");
    upgrades->Initialize();
    EXPECT_EQ(upgrades->Archer_PiercingCount, 3) << "the event map's upgrades start at their last value";
    // With the archer from before these make three and merge, yet no upgrade is offered since its
    // value already stands at the last step.
    for (int i = 0; i < 2; ++i)
        Join(ObjectType::Archer);
    EXPECT_FALSE(Offered("ArcherBig"));
}

TEST_F(Draft, ResetSaveClearsPicksAndUpgradesAndSavesTheEmptyState) {
    Join(ObjectType::Healer);
    Skill(ObjectType::FireSkill);
    // Set directly instead of through picks, so the reset is tested without a merged archer on the
    // field.
    upgrades->Archer_PiercingCount = 2;
    upgrades->Cards[0].Level = 2;
    EventManager::InvokeEvent(EventTypes::ResetSave);
    EXPECT_TRUE(picks->MyCharacters.empty());
    // Read from the save with no portal event in between: the reset itself writes the emptied
    // state.
    EXPECT_TRUE(save->MySkills.empty());
    EXPECT_EQ(save->Archer_PiercingCount, 0);
    // The save keeps an entry for every upgrade card with its level at 0, instead of an empty
    // list.
    ASSERT_EQ(save->L2Cards.size(), upgrades->Cards.size());
    EXPECT_EQ(save->L2Cards[0].Level, 0);
}

class OfferPanel : public GamePanelView {
    RW_COMPONENT(OfferPanel)
};

TEST_F(Draft, FirstLevelUpDropsLockedHeroesAndARerollAtLaterLevelsResumesThenPauses) {
    auto& ui = world->CreateObject("ui").AddComponent<UIManager>();
    ui.GamePanel = &ui.Owner().AddComponent<OfferPanel>();
    game->UIManager = &ui;
    auto& unlocks = ui.Owner().AddComponent<CharacterCardsOpenManager>();
    for (auto [hero, opened] : {std::pair{"Archer", true}, std::pair{"Drummer", false}}) {
        CharacterCards entry;
        entry.Card = hero;
        entry.IsOpened = opened;
        unlocks.Cards.push_back(entry);
    }
    game->CharacterCardsOpenManager = &unlocks;
    // Both heroes start in the first offer; the locked Drummer must leave it at the first
    // level-up.
    cards->FirstSelectCardsPossibilities = {Card("Archer", ObjectType::Archer, SquadObjectType::Character),
                                            Card("Drummer", ObjectType::Drummer, SquadObjectType::Character)};
    game->squadLevel = 1;
    EventManager::InvokeEvent(EventTypes::LevelUp);
    EXPECT_EQ(cards->FirstSelectCardsPossibilities.size(), 1u);
    EXPECT_FALSE(Offered("Drummer"));

    // Notes the order in which Resume and Pause arrive. It listens while enabled and unregisters
    // when disabled, so no event reaches it after that.
    struct Order : engine::Component {
        RW_COMPONENT(Order)
        std::vector<std::string>* lines = nullptr;
        void OnEnable() override {
            EventManager::RegisterEvent(EventTypes::Resume, this, &Order::Resumed);
            EventManager::RegisterEvent(EventTypes::Pause, this, &Order::Paused);
        }
        void OnDisable() override {
            EventManager::UnregisterEvent(EventTypes::Resume, this, &Order::Resumed);
            EventManager::UnregisterEvent(EventTypes::Pause, this, &Order::Paused);
        }
        void Resumed() { lines->push_back("resume"); }
        void Paused() { lines->push_back("pause"); }
    };
    // The list is attached after AddComponent returns, so no Resume or Pause may be raised before
    // this line has run.
    world->CreateObject("order").AddComponent<Order>().lines = &events;
    EventManager::InvokeEvent(EventTypes::RewardedDone, StringArgs("HeroReroll"));
    EXPECT_TRUE(events.empty()) << "at the first level the first pick is offered again at once";
    game->squadLevel = 3;
    // A reward for another advert must not reroll the heroes, even at a level where a reroll would
    // resume and pause.
    EventManager::InvokeEvent(EventTypes::RewardedDone, StringArgs("ReviveAd"));
    EXPECT_TRUE(events.empty());
    EventManager::InvokeEvent(EventTypes::RewardedDone, StringArgs("HeroReroll"));
    // The order matters as much as the count: the game resumes first and ends up paused for the
    // new offer.
    EXPECT_EQ(events, (std::vector<std::string>{"resume", "pause"}));
}

} // namespace
