// Mission counters from run events: colour streaks, chapter conditions, merges, the save slice and
// its claimed flags, and the order against the chapter manager on a win.
#include "menus/MenuFixture.h"

#include "core/events/PortalArgs.h"
#include "menus/missions/MissionManager.h"

namespace {

using namespace menutest;

// Advances the chapter on a win, as the chapter manager does; enabled after the missions.
struct ChapterAdvance : engine::Component {
    RW_COMPONENT(ChapterAdvance)
    WaveManager* waves = nullptr;
    // Subscribing on enable ties this handler's place among the Win handlers to when its object is
    // created, and the fixture relies on that.
    void OnEnable() override { EventManager::RegisterEvent(EventTypes::Win, this, &ChapterAdvance::Win); }
    void OnDisable() override { EventManager::UnregisterEvent(EventTypes::Win, this, &ChapterAdvance::Win); }
    void Win() { ++waves->WaveCount; }
};

// Builds a mission of three unclaimed leagues whose goals are one, two and three times the first.
// A first goal of 10 gives 10, 20 and 30, each worth 100 gold.
Mission ThreeLeagues(MissionTypes type, int32_t first) {
    Mission mission;
    mission.missionType = type;
    for (int32_t goal : {first, first * 2, first * 3})
        mission.leagues.push_back({goal, false, {ShopType::Gold, 100}});
    return mission;
}

struct MissionManagerTest : MenuFixture {
    MissionManager* missions = nullptr;
    WaveManager* waves = nullptr;

    // Builds a run with a mission manager that is ready to count. The chapter index goes into
    // WaveCount and is zero-based, so 2 means that the third chapter is being played.
    MissionManager& Missions(int32_t chapterIndex = 0) {
        BuildRun();
        engine::SceneObject& object = world->CreateObject("Missions");
        missions = &object.AddComponent<MissionManager>();
        engine::SceneObject& wavesObject = world->CreateObject("Waves");
        // The wave manager only has to hold WaveCount here, so its object is switched off before
        // the component is added.
        wavesObject.SetActive(false);
        waves = &wavesObject.AddComponent<WaveManager>();
        waves->WaveCount = chapterIndex;
        game->WaveManager = waves;
        // This must be created after the mission manager, so that its Win handler runs later. In
        // the other order WaveCount would already have moved on when the missions read it, and a
        // win at index 2 would count as 4 chapters instead of 3.
        world->CreateObject("Chapters").AddComponent<ChapterAdvance>().waves = waves;
        // Tests address these by position: index 0 counts kills with goals 10, 20 and 30, and
        // index 1 counts yellow portals with goals 1, 2 and 3.
        missions->Missions = {ThreeLeagues(MissionTypes::enemyKillCountType, 10),
                              ThreeLeagues(MissionTypes::yellowPortalCountType, 1)};
        // Comes last, when the mission list and the game's wave manager are both in place.
        missions->Initialize();
        return *missions;
    }
    // Raises the portal event directly, so a test needs no portal in the world.
    static void Enter(MapType colour) { EventManager::InvokeEvent(EventTypes::Portal, PortalArgs(colour, 0.0f)); }
};

TEST_F(MissionManagerTest, EachPortalCountsForItsOwnColourAndIsSaved) {
    Missions();
    Enter(MapType::Yellow);
    EXPECT_EQ(missions->yellowPortalCount, 1);
    EXPECT_EQ(missions->redPortalCount, 0);
    // Blue stands between the greens on purpose. A count that started over on a change of colour
    // would end at 1 for green, not 3.
    for (MapType colour : {MapType::Green, MapType::Green, MapType::Blue, MapType::Green})
        Enter(colour);
    EXPECT_EQ(missions->greenPortalCount, 3) << "another colour does not break a streak";
    EXPECT_EQ(missions->bluePortalCount, 1);
    // Read with no win and no shutdown before it, so the record must have been written by the
    // portal events themselves.
    EXPECT_EQ(save->greenPortalCount, 3) << "every portal saves";
    EXPECT_EQ(save->yellowPortalCount, 1);
}

TEST_F(MissionManagerTest, WinningCountsTheChapterJustWonBeforeTheChapterAdvances) {
    Missions(/*chapterIndex=*/2);
    EventManager::InvokeEvent(EventTypes::Win);
    EXPECT_EQ(waves->WaveCount, 3);
    // The chapter at index 2 is the third, so the counter takes index plus one. It equals the
    // advanced WaveCount above, but it was worked out before that step.
    EXPECT_EQ(missions->completedChapterCount, 3);
    // No hero was created in this run, so none was lost and the limit of three was not passed.
    // Both conditions hold for an empty run.
    EXPECT_EQ(missions->noHeroLostChapterCount, 3);
    EXPECT_EQ(missions->max3HeroChapterCount, 3);
    EXPECT_EQ(save->completedChapterCount, 3) << "a win saves after the chapter handlers";
}

TEST_F(MissionManagerTest, FewKillsCountOnlyBelowTheLimit) {
    for (int kills : {999, 1000}) {
        // Each kill count needs a fresh run, otherwise the second round would start with the kills
        // and chapter counts of the first.
        Reboot();
        Missions(/*chapterIndex=*/2);
        Kill(kills);
        EventManager::InvokeEvent(EventTypes::Win);
        // The limit itself is excluded: a run with exactly kKillLessThanLimit kills earns nothing.
        // Below it, the win at index 2 gives 3, as for the other chapter counters.
        EXPECT_EQ(missions->killLessThanCount, kills < MissionManager::kKillLessThanLimit ? 3 : 0) << kills;
        // The plain kill total grows whether or not the condition for few kills was met.
        EXPECT_EQ(missions->enemyKillCount, kills);
    }
}

TEST_F(MissionManagerTest, ThreeHeroConditionAllowsOnlyAMergeAsTheFourth) {
    struct Case {
        std::vector<ObjectType> created;
        bool valid;
    };
    // In the first case the fourth creation is a Big form, which comes from a merge and is
    // allowed. In the second it is another small hero, which breaks the condition. In the third
    // the merge passes, but the Tank created after it breaks the condition.
    const Case cases[] = {
        {{ObjectType::Archer, ObjectType::Archer, ObjectType::Archer, ObjectType::ArcherBig}, true},
        {{ObjectType::Archer, ObjectType::Tank, ObjectType::Zeus, ObjectType::Bomber}, false},
        {{ObjectType::Archer, ObjectType::Archer, ObjectType::Archer, ObjectType::ArcherBig, ObjectType::Tank}, false},
    };
    for (const Case& run : cases) {
        Reboot();
        Missions();
        for (ObjectType kind : run.created)
            Create(kind);
        // The flag is read without a win, because it follows the creations as they happen. The
        // printed size tells the failing case only roughly, since two of them have four entries.
        EXPECT_EQ(missions->max3Valid, run.valid) << run.created.size();
    }
}

TEST_F(MissionManagerTest, SingleClassRunsCountForTheirClassOnly) {
    // Index 1 is the second chapter, so a condition that holds on the win gives 2.
    Missions(/*chapterIndex=*/1);
    Create(ObjectType::Archer);
    // Two different heroes of the same class, one of them in its Big form, still make a
    // single-class run.
    Create(ObjectType::CrossbowManBig);
    EventManager::InvokeEvent(EventTypes::Win);
    EXPECT_EQ(missions->onlyRangedWaveCount, 2);
    EXPECT_EQ(missions->onlyMeleeWaveCount, 0);
    EXPECT_EQ(missions->onlyElementalistWaveCount, 0);
    EXPECT_EQ(missions->endHeroNumberCount, 2) << "a Big form counts as its kind";
    // Only the Big creation adds to this counter, so one of the two heroes counts.
    EXPECT_EQ(missions->heroLevel2Count, 1);
}

TEST_F(MissionManagerTest, AMergedSmallHeroIsNoLossButAFallenBigOneIs) {
    Missions();
    engine::SceneObject& small = Hero(ObjectType::Mushroom, false);
    engine::SceneObject& big = Hero(ObjectType::MushroomBig, true);
    // The small hero has to fall first. Once the big one has fallen the flag is already true, and
    // a check on the small one would tell nothing.
    Fall(small);
    EXPECT_FALSE(missions->isHeroLost);
    Fall(big);
    EXPECT_TRUE(missions->isHeroLost);
}

TEST_F(MissionManagerTest, ClaimedFlagsComeBackOnlyFromAStoredListOfTheSameShape) {
    Missions();
    // This is a copy, so flags set on it reach the manager only through UpdateMissionIsOpened.
    std::vector<Mission> stored = missions->Missions;
    stored[0].leagues[0].isOpened = true;
    missions->UpdateMissionIsOpened(stored);
    EXPECT_TRUE(missions->Missions[0].leagues[0].isOpened);
    // The stored list now has one mission against the manager's two. The flag set next is on a
    // mission both lists still have, which shows that the whole list is refused and not just the
    // missing entry.
    stored.pop_back();
    stored[0].leagues[1].isOpened = true;
    missions->UpdateMissionIsOpened(stored);
    EXPECT_FALSE(missions->Missions[0].leagues[1].isOpened) << "a list of another length is ignored";
}

TEST_F(MissionManagerTest, ARewardIsAvailableWhileAReachedLeagueIsUnclaimed) {
    Missions();
    EXPECT_FALSE(missions->GetAvailableReward());
    // One yellow portal reaches the first goal of the mission at index 1, which is 1.
    Enter(MapType::Yellow);
    EXPECT_TRUE(missions->GetAvailableReward());
    // Claims the league by hand, without the popup. The next goal is 2 and the count is still 1,
    // so no reward is left to collect.
    missions->Missions[1].leagues[0].isOpened = true;
    EXPECT_FALSE(missions->GetAvailableReward());
}

TEST_F(MissionManagerTest, AnInstanceThatNeverLoadedWritesNothing) {
    BootRecord();
    save->enemyKillCount = 42;
    // Initialize is not called on this instance, so its counters never took over the stored
    // values. Writing them out would replace the 42 in the record.
    auto& stray = world->CreateObject("Stray").AddComponent<MissionManager>();
    stray.Save();
    stray.ResetStreaks();
    EXPECT_EQ(save->enemyKillCount, 42);
}

TEST_F(MissionManagerTest, ABattleLeftWithoutAChapterEndKeepsItsCounts) {
    Missions();
    Kill(7);
    Create(ObjectType::ArcherBig);
    // No Win was raised before this, so the counts can reach the record only through the manager
    // being switched off.
    missions->Owner().SetActive(false); // the home button reloads the scene
    EXPECT_EQ(save->enemyKillCount, 7);
    EXPECT_EQ(save->heroLevel2Count, 1);
}

TEST_F(MissionManagerTest, CountersSurviveARestart) {
    Missions();
    Enter(MapType::Red);
    // The record must be turned into text before Reboot, and the text put back under its key
    // before Missions() builds the next run, which loads from there.
    const std::string text = save->ToText();
    Reboot();
    preferences.SetString("SaveData", text);
    Missions();
    EXPECT_EQ(missions->redPortalCount, 1);
}

} // namespace
