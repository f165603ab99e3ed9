// Chapters: a chapter wins once, an index outside the wave table starts nothing, and the spawn
// loop's timers, batches, pause and registry limit.
#include "BattlefieldFixture.h"

#include "battlefield/waves/EventSpawnManager.h"
#include "battlefield/waves/WaveManager.h"
#include "core/events/PortalArgs.h"

using namespace bftest;
using rw::ObjectType;
using rw::WaveSettings;

namespace {

// Notes the level each enemy is set up at.
struct Levels : rw::EnemyController {
    RW_COMPONENT(Levels)
    inline static std::vector<int> seen;
    void Initialize(int level) override { seen.push_back(level); }
    // Only the spawner's set-ups count: the enemy base's own level-up stays out of the way.
    void OnEnable() override {}
    void OnDisable() override {}
};

struct WaveFixture : BattlefieldFixture {
    rw::WaveManager* waves = nullptr;
    std::vector<std::string> warnings;
    int listener = 0;

    void SetUp() override {
        BattlefieldFixture::SetUp();
        engine::SceneObject& fatMan = EnemyTemplate("FatMan");
        pool->Pools = {{ObjectType::FatMan, fatMan, 10, 0}};
        pool->Initialize();
        waves = &world->CreateObject("Waves").AddComponent<rw::WaveManager>();
        game->WaveManager = waves;
        engine::Log::SetEchoToStderr(false);
        listener = engine::Log::AddListener([this](engine::LogLevel level, std::string_view message) {
            if (level == engine::LogLevel::Warning) warnings.emplace_back(message);
        });
    }
    void TearDown() override {
        engine::Log::RemoveListener(listener);
        engine::Log::SetEchoToStderr(true);
        BattlefieldFixture::TearDown();
    }
    static WaveSettings Chapter(int earnExp, std::vector<WaveSettings::Enemy> enemies = {}, bool boss = false) {
        WaveSettings chapter;
        chapter.Enemies = std::move(enemies);
        chapter.ChapterTime = 30.0f;
        chapter.EarnExp = earnExp;
        chapter.BossWave = boss;
        return chapter;
    }
    size_t Listed() const { return registry->enemies.size(); }
};

} // namespace

TEST_F(WaveFixture, AChapterWinsOnceAndTheNextStartsFromThePortal) {
    waves->WaveSettingsArray = {Chapter(50), Chapter(70)};
    waves->Initialize();
    EXPECT_TRUE(waves->IsSpawning());
    rw::EventManager::InvokeEvent(rw::EventTypes::Win);
    rw::EventManager::InvokeEvent(rw::EventTypes::Win); // a boss dying again in the same chapter
    EXPECT_EQ(events->menuExp, 50);
    EXPECT_EQ(waves->WaveCount, 1);
    EXPECT_FALSE(waves->IsSpawning());
    EXPECT_EQ(save->WaveCount, 0); // the advance is stored at the jump, not at the win

    rw::EventManager::InvokeEvent(rw::EventTypes::PortalJumpStart);
    EXPECT_EQ(save->WaveCount, 1);
    rw::EventManager::InvokeEvent(rw::EventTypes::Portal, rw::PortalArgs(rw::MapType::Blue, 1.0f));
    EXPECT_TRUE(waves->IsSpawning());
    rw::EventManager::InvokeEvent(rw::EventTypes::Win);
    rw::EventManager::InvokeEvent(rw::EventTypes::Win);
    EXPECT_EQ(events->menuExp, 120);
    EXPECT_EQ(waves->WaveCount, 2); // the end of the table: no third chapter is paid or skipped into
}

TEST_F(WaveFixture, AnIndexOutsideTheTableStartsNoChapter) {
    waves->WaveSettingsArray = {Chapter(50)};
    for (int stored : {1, 7, -1}) {
        save->WaveCount = stored;
        warnings.clear();
        waves->Initialize();
        EXPECT_FALSE(waves->IsSpawning()) << stored;
        EXPECT_EQ(warnings.size(), 1u) << stored;
        rw::EventManager::InvokeEvent(rw::EventTypes::Win);
        EXPECT_EQ(events->menuExp, 0) << stored;
        EXPECT_EQ(waves->WaveCount, stored);
    }
}

TEST_F(WaveFixture, NewRunResetsTheIndexAndSavesIt) {
    save->WaveCount = 4;
    waves->Load();
    rw::EventManager::InvokeEvent(rw::EventTypes::ResetSave);
    EXPECT_EQ(waves->WaveCount, 0);
    EXPECT_EQ(save->WaveCount, 0);
}

TEST_F(WaveFixture, BatchesComeOnePerFrameAndTimersCountOnlyRunningFramesWithRoom) {
    // A forced batch of two at once; a single enemy every half second, not forced.
    waves->WaveSettingsArray = {
        Chapter(50, {{ObjectType::FatMan, 10.0f, 2, true, 0}, {ObjectType::FatMan, 0.5f, 1, false, 0}})};
    waves->Initialize();
    EXPECT_EQ(Listed(), 1u); // the first pass runs inside the start
    world->Step(kFrame);
    EXPECT_EQ(Listed(), 2u);
    Run(0.45f);
    EXPECT_EQ(Listed(), 2u);
    Run(0.1f);
    EXPECT_EQ(Listed(), 3u);

    game->isGameStart = false; // paused: every timer keeps its value
    Run(3.0f);
    EXPECT_EQ(Listed(), 3u);
    game->isGameStart = true;
    registry->Max = 3; // full: no timer moves either
    Run(3.0f);
    EXPECT_EQ(Listed(), 3u);
    registry->Max = 200;
    Run(0.45f);
    EXPECT_EQ(Listed(), 3u);
    Run(0.1f);
    EXPECT_EQ(Listed(), 4u);
}

TEST_F(WaveFixture, ABossChapterStopsSpawningAfterTwoMinutesEvenWhilePaused) {
    waves->WaveSettingsArray = {Chapter(50, {{ObjectType::FatMan, 1.0f, 1, true, 0}}, true)};
    waves->Initialize();
    game->isGameStart = false;
    Run(119.0f);
    EXPECT_TRUE(waves->IsSpawning());
    Run(1.5f);
    EXPECT_FALSE(waves->IsSpawning());
    EXPECT_TRUE(waves->IsChapterRunning()); // the chapter goes on until the boss dies
}

TEST_F(WaveFixture, TheEventMapSpawnsKindsWhoseMinuteHasComeAtTheirLevel) {
    auto& spawner = world->CreateObject("EventSpawner").AddComponent<rw::EventSpawnManager>();
    engine::SceneObject& skeleton = world->CreateObject("Skeleton");
    skeleton.SetActive(false);
    skeleton.AddComponent<Levels>();
    engine::SceneObject& slime = world->CreateObject("Slime");
    slime.SetActive(false);
    slime.AddComponent<Levels>();
    pool->Pools = {{ObjectType::Knight, skeleton, 10, 0}, {ObjectType::SlimeSmall, slime, 10, 0}};
    pool->Initialize();
    spawner.SpawnSettings.EventEnemies = {{ObjectType::Knight, 0, 1, 60.0f, false},
                                          {ObjectType::SlimeSmall, 3, 1, 60.0f, true}};
    Levels::seen.clear();
    spawner.Initialize();
    EXPECT_EQ(Levels::seen, (std::vector<int>{0}));
    for (int minute = 1; minute <= 3; ++minute)
        rw::EventManager::InvokeEvent(rw::EventTypes::EnemyLevelUp);
    world->Step(kFrame);
    // Each minute restarts the spawn; at the third the slime joins at level 3, the knight at 3 - 0.
    EXPECT_EQ(Levels::seen, (std::vector<int>{0, 1, 2, 3, 3}));
    rw::EventManager::InvokeEvent(rw::EventTypes::Win);
    EXPECT_FALSE(spawner.IsSpawning());
}
