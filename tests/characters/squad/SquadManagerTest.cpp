// The squad: merges in the order the other handlers rely on, counters, leaving, the formation,
// the circle's bounds, regeneration, and the proximity queries' ties and empties.
#include "characters/SquadFixture.h"
#include "characters/enemies/EnemyController.h"
#include "characters/squad/DistanceJobManager.h"
#include "core/events/IntBoolArgs.h"
#include "core/events/PortalArgs.h"
#include "core/events/Vector2Args.h"

using namespace squadtest;

namespace {

// One row of the merge table. The test plays every join but the last unobserved, then compares
// what the last one sets off, so joins must hold at least one kind.
struct MergeCase {
    const char* name;
    std::vector<ObjectType> joins;
    std::vector<std::string> lastEvents; // the events of the last join, in order
    size_t members;
    // Expected counters after the last join. A merged hero counts once in bigCount and once for
    // its class, and the three it replaces are taken off smallCount and that same class counter.
    int32_t bigCount, smallCount, mageCount, meleeCount, rangedCount, supportCount;
};

class SquadMerge : public SquadScene, public ::testing::WithParamInterface<MergeCase> {};

TEST_P(SquadMerge, BigJoinsBeforeTheThreeLeaveAndCountsOnce) {
    const MergeCase& c = GetParam();
    // Stops one short of the end. Writing the bound as i + 1 rather than size() - 1 keeps the
    // unsigned arithmetic from wrapping.
    for (size_t i = 0; i + 1 < c.joins.size(); ++i)
        Join(c.joins[i]);
    // Drops what the earlier joins recorded, so the comparison below sees the last join alone.
    events.clear();
    Join(c.joins.back());
    // Comparing whole lists checks the order as well as the content: the big form has to be in
    // before the first of the three goes.
    EXPECT_EQ(events, c.lastEvents);
    EXPECT_EQ(squad->Players.size(), c.members);
    // Traced for ThirdMushroomBesideABigArcher: six joins bring two merges, so two members remain,
    // both big, with smallCount 0 and one each in meleeCount and rangedCount.
    EXPECT_EQ(squad->bigCount, c.bigCount);
    EXPECT_EQ(squad->smallCount, c.smallCount);
    EXPECT_EQ(squad->mageCount, c.mageCount);
    EXPECT_EQ(squad->meleeCount, c.meleeCount);
    EXPECT_EQ(squad->rangedCount, c.rangedCount);
    EXPECT_EQ(squad->supportCount, c.supportCount);
}

// The third archer's own join comes last because the whole merge runs inside its handling. There
// is no "lose" in the list: the big archer is already a member when the three go, so the squad is
// never taken for empty.
const std::vector<std::string> kArcherMerge = {"join ArcherBig", "leave Archer", "leave Archer", "leave Archer",
                                               "join Archer"};

// After the event list the numbers follow the struct: members, big, small, mage, melee, ranged,
// support. Beside the mage, the third healer leaves 2 members: the big healer (big 1, support 1)
// and the untouched mage (small 1, mage 1). The lambda turns each row's name into the test's name,
// so names must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, SquadMerge,
    ::testing::Values(
        MergeCase{"SecondOfAKind", {ObjectType::Archer, ObjectType::Archer}, {"join Archer"}, 2, 0, 2, 0, 0, 2, 0},
        MergeCase{"ThirdArcher",
                  {ObjectType::Archer, ObjectType::Archer, ObjectType::Archer},
                  kArcherMerge,
                  1,
                  1,
                  0,
                  0,
                  0,
                  1,
                  0},
        MergeCase{"ThirdHealerBesideAMage",
                  {ObjectType::FireMage, ObjectType::Healer, ObjectType::Healer, ObjectType::Healer},
                  {"join HealerBig", "leave Healer", "leave Healer", "leave Healer", "join Healer"},
                  2,
                  1,
                  1,
                  1,
                  0,
                  0,
                  1},
        MergeCase{"ThirdMushroomBesideABigArcher",
                  {ObjectType::Archer, ObjectType::Archer, ObjectType::Archer, ObjectType::Mushroom,
                   ObjectType::Mushroom, ObjectType::Mushroom},
                  {"join MushroomBig", "leave Mushroom", "leave Mushroom", "leave Mushroom", "join Mushroom"},
                  2,
                  2,
                  0,
                  0,
                  1,
                  1,
                  0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SquadScene, MergeRecordsOnePickMarkedBigASecondLaterAndOffersTheUpgrade) {
    for (int i = 0; i < 3; ++i)
        Join(ObjectType::Archer);
    // Three joins leave a single pick, not three. The check is fatal because the lines below index
    // the list.
    ASSERT_EQ(picks->MyCharacters.size(), 1u);
    EXPECT_EQ(picks->MyCharacters[0].Level, 1);
    EXPECT_FALSE(picks->MyCharacters[0].IsBig);
    EXPECT_TRUE(Offered("ArcherBig"));
    // Two frames of 0.6 make 1.2 seconds, past the one second after which the pick is marked big.
    // Right after the merge it still reads as small.
    Frame(0.6f);
    Frame(0.6f);
    EXPECT_TRUE(picks->MyCharacters[0].IsBig);
}

TEST_F(SquadScene, AJoiningHeroStandsWhereTheCircleIsUnderTheHeroParent) {
    // The parent is moved off the origin so that world and local positions differ. A hero given
    // the circle's position as a local one would stand at (4, 0, 4) instead of (3, 0, 4).
    squad->playerParent->SetPosition({1.0f, 0.0f, 0.0f});
    circle->Owner().SetPosition({3.0f, 0.0f, 4.0f});
    Join(ObjectType::Archer);
    engine::SceneObject& hero = squad->Players[0]->Owner();
    EXPECT_EQ(hero.Position(), glm::vec3(3.0f, 0.0f, 4.0f));
    EXPECT_EQ(hero.Parent(), squad->playerParent.Get());
}

TEST_F(SquadScene, WithoutAMergedHeroInThePoolTheThreeStay) {
    // Takes the merged archer out of the pool's list before the pool is set up again, so a merge
    // has nothing to bring in.
    pool->Pools.erase(std::remove_if(pool->Pools.begin(), pool->Pools.end(),
                                     [](const ObjectPool::Pool& p) { return p.Type == ObjectType::ArcherBig; }),
                      pool->Pools.end());
    pool->Initialize();
    for (int i = 0; i < 3; ++i)
        Join(ObjectType::Archer);
    // The third archer stays an ordinary member. All three still count as small and ranged, and
    // none is sent away for a big form that cannot come.
    EXPECT_EQ(squad->Players.size(), 3u);
    EXPECT_EQ(squad->bigCount, 0);
    EXPECT_EQ(squad->smallCount, 3);
    EXPECT_EQ(squad->rangedCount, 3);
    EXPECT_EQ(std::count(events.begin(), events.end(), "leave Archer"), 0);
}

TEST_F(SquadScene, LeavingCountsDownOnceAndTheLastLossLosesTheRunOnce) {
    // Set to 1 beforehand so that the reset to 0 on losing the run can be told from a value that
    // was never written.
    preferences.SetInt("Saved", 1);
    Join(ObjectType::Archer);
    Join(ObjectType::Healer);
    // Both heroes are fetched before anyone leaves: the list shrinks with each departure, and the
    // repeated Leave must reach a hero who is no longer in it.
    PlayerController* archer = squad->Players[0].Get();
    PlayerController* healer = squad->Players[1].Get();
    Leave(*archer);
    Leave(*archer); // a dead hero hit again is no member any more
    EXPECT_EQ(squad->rangedCount, 0);
    EXPECT_EQ(squad->smallCount, 1);
    // One member is left, so the run goes on and the saved flag stays.
    EXPECT_EQ(preferences.GetInt("Saved", 0), 1);
    Leave(*healer);
    Leave(*healer);
    EXPECT_EQ(std::count(events.begin(), events.end(), "lose"), 1);
    // The fallback of 1 differs from the expected 0, so a key that was merely missing would fail
    // here.
    EXPECT_EQ(preferences.GetInt("Saved", 1), 0);
    EXPECT_EQ(squad->supportCount, 0);
}

TEST_F(SquadScene, ABigHeroLeavingLowersBigCount) {
    for (int i = 0; i < 3; ++i)
        Join(ObjectType::Archer);
    Join(ObjectType::Healer);
    // The merge left the big archer as the only member before the healer joined, so index 0 is the
    // big one. Its leaving lowers bigCount and rangedCount, and the healer alone keeps smallCount
    // at 1.
    Leave(*squad->Players[0]);
    EXPECT_EQ(squad->bigCount, 0);
    EXPECT_EQ(squad->smallCount, 1);
    EXPECT_EQ(squad->rangedCount, 0);
}

TEST_F(SquadScene, ReleasedStickFightsOnlyWithEnemiesInsideAndSlotsWrapForExtraMembers) {
    // The run has to be started and resumed before the stick has any effect on the squad; the
    // Pause step at the end shows the other side.
    game->isGameStart = true;
    EventManager::InvokeEvent(EventTypes::Resume);
    for (ObjectType kind : {ObjectType::Archer, ObjectType::Healer, ObjectType::Mushroom, ObjectType::FireMage})
        Join(kind);
    // Nobody is inside the circle yet, so releasing the stick sends each member to a stop
    // position.
    EventManager::InvokeEvent(EventTypes::NoInput, Vector2Args(0.0f, 0.0f));
    auto* fourth = dynamic_cast<TestHero*>(squad->Players[3].Get());
    // Fatal, because the next line reads the first order.
    ASSERT_EQ(fourth->orders.size(), 1u);
    EXPECT_EQ(fourth->orders[0], squad->stopPositions[0]->Position()); // slot 3 of 3 wraps to slot 0

    engine::SceneObject& enemy = world->CreateObject("enemy");
    EventManager::InvokeEvent(EventTypes::AddEnemy, SceneObjectArgs(enemy));
    // The same enemy announced twice is kept once. A second entry would outlive a single
    // RemoveEnemy and hold the heroes in the fight.
    EventManager::InvokeEvent(EventTypes::AddEnemy, SceneObjectArgs(enemy));
    EXPECT_EQ(squad->enemies.size(), 1u);
    events.clear();
    EventManager::InvokeEvent(EventTypes::NoInput, Vector2Args(0.0f, 0.0f));
    // With an enemy inside, the released stick raises "fight" in place of a walk order, so the
    // fourth hero's order count stays at 1.
    EXPECT_EQ(events, std::vector<std::string>{"fight"});
    EXPECT_EQ(fourth->orders.size(), 1u);
    // A stick held at zero deflection is a released one.
    EventManager::InvokeEvent(EventTypes::OnInputHold, Vector2Args(0.0f, 0.0f));
    EXPECT_EQ(events, (std::vector<std::string>{"fight", "fight"}));
    EXPECT_EQ(fourth->orders.size(), 1u);
    // A held stick moves the members even with enemies inside.
    EventManager::InvokeEvent(EventTypes::OnInputHold, Vector2Args(1.0f, 0.0f));
    EXPECT_EQ(fourth->orders.size(), 2u);
    // Paused, the input reaches nobody.
    EventManager::InvokeEvent(EventTypes::Pause);
    EventManager::InvokeEvent(EventTypes::OnInputHold, Vector2Args(1.0f, 0.0f));
    EXPECT_EQ(fourth->orders.size(), 2u);
}

// An enemy that falls while the run is paused announces its leaving to nobody; once the run goes
// on, the squad no longer counts it inside the circle, so the heroes walk back to their slots
// instead of standing over a pooled body.
TEST_F(SquadScene, AnEnemyThatFellWhileThePauseHeldIsNoLongerInsideWhenTheRunGoesOn) {
    game->isGameStart = true;
    EventManager::InvokeEvent(EventTypes::Resume);
    Join(ObjectType::Archer);
    engine::SceneObject& standing = world->CreateObject("standing");
    engine::SceneObject& fallen = world->CreateObject("fallen");
    for (engine::SceneObject* enemy : {&standing, &fallen})
        EventManager::InvokeEvent(EventTypes::AddEnemy, SceneObjectArgs(*enemy));
    EventManager::InvokeEvent(EventTypes::Pause);
    fallen.SetActive(false); // back in the pool
    // Sent while paused, so the squad does not hear it. The fallen enemy is dropped on Resume
    // instead, where its being inactive tells it from the standing one.
    EventManager::InvokeEvent(EventTypes::RemoveEnemy, SceneObjectArgs(fallen));
    EventManager::InvokeEvent(EventTypes::Resume);
    ASSERT_EQ(squad->enemies.size(), 1u);
    EXPECT_EQ(squad->enemies[0].Get(), &standing);
    EventManager::InvokeEvent(EventTypes::RemoveEnemy, SceneObjectArgs(standing));
    auto* hero = dynamic_cast<TestHero*>(squad->Players[0].Get());
    // Only the growth from here on matters, so the number of orders given so far is read rather
    // than assumed.
    const size_t orders = hero->orders.size();
    EventManager::InvokeEvent(EventTypes::NoInput, Vector2Args(0.0f, 0.0f));
    EXPECT_EQ(hero->orders.size(), orders + 1) << "no one inside: back to the slot";
}

struct ClampCase {
    const char* name;
    // Chooses the bound while the box is all zero: true takes ClampValue (40), false takes
    // PortalClampValue (12).
    bool portalChosen;
    // Laid out as lowest x, highest x, lowest z, highest z. All zeros means no box; any other box
    // overrides both square bounds.
    glm::vec4 box;
    glm::vec3 start, expected;
};

class CircleClamp : public SquadScene, public ::testing::WithParamInterface<ClampCase> {};

TEST_P(CircleClamp, HoldsTheCircleInsideItsBound) {
    const ClampCase& c = GetParam();
    SquadSettings settings;
    settings.ClampValue = 40;
    settings.PortalClampValue = 12;
    settings.AreaMoveSpeed = 10.0f;
    circle->Initialize(settings);
    game->IsSelectedPortal = c.portalChosen;
    game->Clamp = c.box;
    circle->Owner().SetPosition(c.start);
    // A zero push adds no travel, so any change of position comes from the bound alone.
    circle->Movement({0.0f, 0.0f, 0.0f});
    EXPECT_EQ(circle->Owner().Position(), c.expected);
}

// In Map, x 45 comes back to 40 and z -50 to -40, while the height 2 is left alone. In EventBox
// the box (-5, 5, 0, 20) wins over the 40: x 45 becomes 5 and z -50 becomes 0. Inside shows that a
// position within the bound is not touched.
INSTANTIATE_TEST_SUITE_P(Cases, CircleClamp,
                         ::testing::Values(ClampCase{"Map", true, glm::vec4(0.0f), {45, 2, -50}, {40, 2, -40}},
                                           ClampCase{"PortalRoom", false, glm::vec4(0.0f), {45, 0, -50}, {12, 0, -12}},
                                           ClampCase{
                                               "EventBox", true, glm::vec4(-5, 5, 0, 20), {45, 0, -50}, {5, 0, 0}},
                                           ClampCase{"Inside", true, glm::vec4(0.0f), {3, 1, -4}, {3, 1, -4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SquadScene, CircleTakesItemsAndBlueDoorAndMovesAtItsSpeed) {
    SquadSettings settings;
    settings.AreaRadius = 6.0f;
    settings.AreaMoveSpeed = 4.0f;
    items->Range = 1.5f;
    items->CappedSpeed = 0.5f;
    // The door is passed before the circle is initialized, so its bonus has to be kept and added
    // when the speed is worked out.
    EventManager::InvokeEvent(EventTypes::Portal, PortalArgs(MapType::Blue, 2.0f));
    circle->Initialize(settings);
    // Radius is 6 plus the item's 1.5. Speed is 4 plus the item's 0.5 plus the blue door's 2.
    EXPECT_FLOAT_EQ(circle->radius, 7.5f);
    EXPECT_FLOAT_EQ(circle->speed, 6.5f);
    // Overwrites the speed so the next event has something to restore. SetPortalBuffs works it out
    // afresh from the base value and gives 6.5 again, rather than adding the bonuses to the 3.
    circle->SetAreaSpeed(3.0f);
    EventManager::InvokeEvent(EventTypes::SetPortalBuffs);
    EXPECT_FLOAT_EQ(circle->speed, 6.5f);
    EventManager::InvokeEvent(EventTypes::Portal, PortalArgs(MapType::Blue, 1.0f));
    EXPECT_FLOAT_EQ(circle->extraDoorSpeed, 1.0f) << "the newer door replaces the older";
    // A door of another colour takes the blue bonus away, even though it carries a value of its
    // own.
    EventManager::InvokeEvent(EventTypes::Portal, PortalArgs(MapType::Red, 2.0f));
    EXPECT_FLOAT_EQ(circle->extraDoorSpeed, 0.0f);
}

TEST_F(SquadScene, OnlyTheLastDoorCounts) {
    EventManager::InvokeEvent(EventTypes::Portal, PortalArgs(MapType::Red, 7.9f));
    // The fraction is cut off, not rounded: 7.9 gives 7, and 30.5 below gives 30.
    EXPECT_EQ(squad->ExtraDoorPower, 7);
    EventManager::InvokeEvent(EventTypes::Portal, PortalArgs(MapType::Green, 30.5f));
    // The green door clears the red door's power while setting its own health bonus, so the two
    // never add up.
    EXPECT_EQ(squad->ExtraDoorPower, 0);
    EXPECT_EQ(squad->ExtraDoorHealth, 30);
}

// Listens for Healing events and keeps each amount in order, so a test can tell how many ticks
// came as well as how much they gave.
struct Healed : engine::Component {
    RW_COMPONENT(Healed)
    std::vector<float> amounts;
    // Registering on enable and unregistering on disable keeps the event manager from calling a
    // component that is switched off or gone.
    void OnEnable() override { EventManager::RegisterEvent(EventTypes::Healing, this, &Healed::Heal); }
    void OnDisable() override { EventManager::UnregisterEvent(EventTypes::Healing, this, &Healed::Heal); }
    // The cast is to a reference, so a Healing event with another kind of arguments throws instead
    // of being recorded wrongly.
    void Heal(EventArgs& args) { amounts.push_back(dynamic_cast<IntBoolArgs&>(args).value); }
};

TEST_F(SquadScene, RegenerationTicksAfterMoreThanTheTimerOfRunTimeAndTheCurseTakesAShare) {
    auto& healed = world->CreateObject("heal").AddComponent<Healed>();
    squad->squadSettings.HpRegenTimer = 1.0f;
    items->HpRegenValue = 3.0f; // the capped twin follows at the next re-check
    items->CurseDamage = 10.0f;
    Join(ObjectType::Archer);
    game->isGameStart = true;
    // These steps are exact in binary, so 0.5 + 0.5 is exactly 1.0 and the comparison with the
    // timer's limit does not hang on rounding.
    Frame(0.5f);
    game->isGameStart = false;
    Frame(0.25f); // paused time does not count
    game->isGameStart = true;
    Frame(0.5f);
    EXPECT_TRUE(healed.amounts.empty()); // exactly one second is not more than the timer
    // Run time is now 1.125, past the timer of 1, and exactly one tick comes. Had the paused 0.25
    // counted, the tick would have come a frame earlier.
    Frame(0.125f);
    EXPECT_EQ(healed.amounts, std::vector<float>{3.0f});
    EXPECT_FLOAT_EQ(squad->Players[0]->health, 93.0f); // the curse takes 10 of 100, then the tick heals 3
    EXPECT_FLOAT_EQ(game->AchievementManager->totalHPRegen, 3.0f);
}

// --- proximity queries

class SquadQueries : public SquadScene {
protected:
    // Puts a hero straight into the squad's list without a join event, so no merge or counter
    // takes part. The order of the calls is the order of the members, which decides ties.
    PlayerController& Member(glm::vec3 at) {
        engine::SceneObject& o = world->CreateObject("member");
        o.SetPosition(at);
        auto& hero = o.AddComponent<TestHero>();
        squad->Players.emplace_back(hero);
        return hero;
    }
    engine::SceneObject& Point(glm::vec3 at) {
        engine::SceneObject& o = world->CreateObject("point");
        o.SetPosition(at);
        return o;
    }
};

// Queries for one object answer null and the area query answers an empty list, so callers have to
// check before use.
TEST_F(SquadQueries, EmptySquadAnswersNone) {
    engine::SceneObject& from = Point({0, 0, 0});
    EXPECT_EQ(squad->GetClosestPlayer(from), nullptr);
    EXPECT_TRUE(squad->GetPlayersInArea(from, 100.0f).empty());
    EXPECT_EQ(squad->GetClosestDifferentPlayer(from, {}), nullptr);
    EXPECT_EQ(squad->GetClosestEnemy(from), nullptr);
}

TEST_F(SquadQueries, TiesGoToTheEarliestAndDistancesIncludeHeight) {
    // Straight above the query point: a distance that ignored y would be 0 and would make this
    // member the closest.
    PlayerController& high = Member({0, 3, 0});  // 3 away, counting y
    PlayerController& first = Member({2, 0, 0}); // 2 away
    PlayerController& second = Member({0, 0, -2});
    engine::SceneObject& from = Point({0, 0, 0});
    EXPECT_EQ(squad->GetClosestPlayer(from), &first);
    // Both stand at exactly 2, so the radius includes its edge, and the result keeps the members'
    // order rather than sorting by distance.
    EXPECT_EQ(squad->GetPlayersInArea(from, 2.0f), (std::vector<PlayerController*>{&first, &second}));
    EXPECT_EQ(squad->GetPlayersInArea(from, 3.0f).size(), 3u);
    // The list names members to pass over. With the first out, the second wins at the same
    // distance of 2.
    EXPECT_EQ(squad->GetClosestDifferentPlayer(from, {&first}), &second);
    // A member at the very point takes no part.
    engine::SceneObject& atHigh = Point({0, 3, 0});
    // From (0, 3, 0) the high member is 0 away and is skipped. The other two are both the square
    // root of 13 away, so the earlier one is the answer.
    EXPECT_EQ(squad->GetClosestDifferentPlayer(atHigh, {}), &first);
    (void)high;
}

TEST_F(SquadQueries, ClosestEnemyTiesToTheOneThatEnteredFirst) {
    // Created in the reverse of the order in which they enter the circle, so a tie settled by
    // creation order would give the wrong one. Both are 5 away from the origin.
    engine::SceneObject& later = Point({0, 0, 5});
    engine::SceneObject& earlier = Point({5, 0, 0});
    EventManager::InvokeEvent(EventTypes::Resume);
    EventManager::InvokeEvent(EventTypes::AddEnemy, SceneObjectArgs(earlier));
    EventManager::InvokeEvent(EventTypes::AddEnemy, SceneObjectArgs(later));
    EXPECT_EQ(squad->GetClosestEnemy(Point({0, 0, 0})), &earlier);
    // Once the nearer entry leaves, the remaining enemy is found, so nothing of the old answer is
    // kept.
    EventManager::InvokeEvent(EventTypes::RemoveEnemy, SceneObjectArgs(earlier));
    EXPECT_EQ(squad->GetClosestEnemy(Point({0, 0, 0})), &later);
}

TEST_F(SquadQueries, InsideTestUsesTheFirstThreeCornersEdgesIncluded) {
    engine::SceneObject& body = world->CreateObject("enemy");
    auto& variables = body.AddComponent<Variables>();
    auto& character = body.AddComponent<EnemyController>();      // any concrete character
    EXPECT_FALSE(SquadManager::IsInside({0, 0, 0}, &character)); // no data holder
    character.Variables = &variables;
    // The corners span x from 0 to 2 and z from 0 to 1. Of the points below, (2, 0, 1) is the
    // third corner itself, 2.1 passes the x end by 0.1, and -0.1 falls short of the z start.
    for (glm::vec3 corner : {glm::vec3(0, 0, 0), glm::vec3(2, 0, 0), glm::vec3(2, 0, 1)})
        variables.Corners.emplace_back(Point(corner));
    EXPECT_TRUE(SquadManager::IsInside({1, 0, 0.5f}, &character));
    EXPECT_TRUE(SquadManager::IsInside({2, 0, 1}, &character));
    EXPECT_FALSE(SquadManager::IsInside({2.1f, 0, 0.5f}, &character));
    EXPECT_FALSE(SquadManager::IsInside({1, 0, -0.1f}, &character));
    // With two corners left there is no area to test, so the point that was inside a moment ago is
    // now outside.
    variables.Corners.pop_back();
    EXPECT_FALSE(SquadManager::IsInside({1, 0, 0.5f}, &character));
    EXPECT_FALSE(SquadManager::IsInside({1, 0, 0.5f}, nullptr));
}

TEST(DistanceJobManager, LongListsGiveThePlainLoopsAnswer) {
    engine::Host host;
    engine::World world(host);
    world.RegisterScene("a", [](engine::Scene&) {});
    world.LoadSceneNow("a");
    std::vector<const engine::SceneObject*> transforms;
    // Object i stands at x = i, so its distance from the origin equals its index and a result
    // written to the wrong place shows up at once.
    for (int i = 0; i < 200; ++i) {
        engine::SceneObject& o = world.CreateObject("o");
        o.SetPosition({static_cast<float>(i), 0.0f, 0.0f});
        transforms.push_back(&o);
    }
    std::vector<float> distances;
    DistanceJobManager::CalculateDistances({0.0f, 0.0f, 0.0f}, transforms, distances);
    ASSERT_EQ(distances.size(), 200u);
    for (int i = 0; i < 200; ++i)
        EXPECT_FLOAT_EQ(distances[static_cast<size_t>(i)], static_cast<float>(i));
    // The vector still holds the 200 results from before. An empty input has to clear it, or a
    // caller reusing the buffer would read stale distances.
    DistanceJobManager::CalculateDistances(glm::vec3(0.0f), std::vector<const engine::SceneObject*>{}, distances);
    EXPECT_TRUE(distances.empty());
}

} // namespace
