// The Gold Drav screens: the menu button's free daily entry, advertisement entry and countdown to
// midnight; the event timer's countdown, minute level-ups, warning and win; the end panel's texts.
#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "core/flow/GameServicesManager.h"
#include "core/save/SaveManager.h"
#include "engine/platform/Host.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "interface/eventmap/EventTimerTextView.h"
#include "interface/eventmap/GoldDravGameEndPanelView.h"
#include "interface/eventmap/GoldDravPopUpButton.h"
#include "playtest/driver/MemoryPreferences.h"
#include "playtest/driver/TestClock.h"

#include <gtest/gtest.h>

using namespace rw;

namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int64_t kDay = 86400;
// 2027-03-01 00:00 on the test clock, whose calendar follows UTC.
constexpr int64_t kMidnight = playtest::TestClock::kDefaultStart - 9 * 3600;

// Counts raises of the events a test watches.
struct Watcher {
    std::vector<std::string> ads;
    int enemyLevelUps = 0;
    int wins = 0;
    int criticals = 0;
    // The run manager that pauses on a win, as the event map's does.
    GameManager* game = nullptr;
    void Ad(StringArgs& args) { ads.push_back(args.value); }
    void EnemyLevelUp() { ++enemyLevelUps; }
    void Win() {
        ++wins;
        if (game) game->isGameStart = false;
    }
    void Critical() { ++criticals; }
    Watcher() {
        EventManager::RegisterEvent(EventTypes::RewardedAd, this, &Watcher::Ad);
        EventManager::RegisterEvent(EventTypes::EnemyLevelUp, this, &Watcher::EnemyLevelUp);
        EventManager::RegisterEvent(EventTypes::Win, this, &Watcher::Win);
        EventManager::RegisterEvent(EventTypes::CriticalTime, this, &Watcher::Critical);
    }
    ~Watcher() {
        EventManager::UnregisterEvent(EventTypes::RewardedAd, this, &Watcher::Ad);
        EventManager::UnregisterEvent(EventTypes::EnemyLevelUp, this, &Watcher::EnemyLevelUp);
        EventManager::UnregisterEvent(EventTypes::Win, this, &Watcher::Win);
        EventManager::UnregisterEvent(EventTypes::CriticalTime, this, &Watcher::Critical);
    }
};

struct GoldDravTest : ::testing::Test {
    playtest::TestClock clock;
    playtest::MemoryPreferences preferences;
    engine::Host host;
    std::unique_ptr<engine::World> world;
    SaveManager* save = nullptr;
    GameManager* game = nullptr;
    Watcher watcher;

    void SetUp() override {
        host.clock = &clock;
        host.preferences = &preferences;
        world = std::make_unique<engine::World>(host);
        world->RegisterScene("MENU", [](engine::Scene&) {});
        world->RegisterScene("EVENT_MAP", [](engine::Scene&) {});
        world->LoadSceneNow("MENU");
        MakeManagers();
    }
    // The managers stay inactive: only their fields are read here.
    void MakeManagers() {
        engine::SceneObject& services = world->CreateObject("Services");
        services.SetActive(false);
        auto& manager = services.AddComponent<GameServicesManager>();
        save = &services.AddComponent<SaveManager>();
        manager.SaveManager = save;
        GameServicesManager::Instance = &manager;
        engine::SceneObject& run = world->CreateObject("Run");
        run.SetActive(false);
        game = &run.AddComponent<GameManager>();
        GameManager::Instance = game;
        watcher.game = game;
    }
    void TearDown() override {
        GameServicesManager::Instance = nullptr;
        GameManager::Instance = nullptr;
    }
    void Run(float seconds) {
        for (int frames = static_cast<int>(std::lround(seconds / kFrame)); frames > 0; --frames)
            world->Step(kFrame);
    }
    std::string SceneName() { return world->ActiveScene()->Name(); }
};

struct GoldDravButtonTest : GoldDravTest {
    GoldDravPopUpButton* button = nullptr;
    engine::ui::Label* label = nullptr;

    void Build() {
        engine::SceneObject& object = world->CreateObject("GoldDrav");
        object.AddComponent<engine::ui::Image>();
        object.AddComponent<engine::ui::Button>();
        button = &object.AddComponent<GoldDravPopUpButton>();
        label = &world->CreateObject("Countdown", &object).AddComponent<engine::ui::Label>();
        button->countdownText = label;
        button->lightIndicator = &world->CreateObject("Light", &object);
        button->redDot = &world->CreateObject("Dot", &object);
        button->adImage = &world->CreateObject("Ad", &object);
        button->Initialize();
    }
    void Click() { button->button->onClick.Invoke(); }
    bool LooksFree() {
        return button->lightIndicator->ActiveSelf() && button->redDot->ActiveSelf() && !button->adImage->ActiveSelf();
    }
};

} // namespace

TEST_F(GoldDravButtonTest, TheFirstEntryOfADayIsFreeAndTheSecondAsksForAnAdvertisement) {
    Build();
    EXPECT_TRUE(button->isReady);
    EXPECT_TRUE(LooksFree());
    Click();
    EXPECT_EQ(save->LastGoldDrav, "2027-03-01 09:00:00");
    std::string stored = save->LastGoldDrav;
    world->Step(kFrame);
    EXPECT_EQ(SceneName(), "EVENT_MAP");

    world->LoadSceneNow("MENU");
    MakeManagers();
    save->LastGoldDrav = stored;
    Build();
    EXPECT_FALSE(button->isReady);
    EXPECT_FALSE(LooksFree());
    // An answer that names no advertisement, before the button asked for one, opens nothing.
    EventManager::InvokeEvent(EventTypes::RewardedDone, StringArgs(""));
    world->Step(kFrame);
    EXPECT_EQ(SceneName(), "MENU");
    Click();
    world->Step(kFrame);
    EXPECT_EQ(SceneName(), "MENU");
    EXPECT_EQ(watcher.ads, std::vector<std::string>{"goldDravAd"});
    EventManager::InvokeEvent(EventTypes::RewardedDone, StringArgs("restartAd"));
    world->Step(kFrame);
    EXPECT_EQ(SceneName(), "MENU");
    EventManager::InvokeEvent(EventTypes::RewardedDone, StringArgs("goldDravAd"));
    world->Step(kFrame);
    EXPECT_EQ(SceneName(), "EVENT_MAP");
}

TEST_F(GoldDravButtonTest, TheStoredDayDecidesTheFreeEntry) {
    struct Case {
        const char* stored;
        bool free;
    };
    for (Case c : {Case{"", true}, Case{"2027-02-28 23:59:59", true}, Case{"2027-03-01 00:00:01", false},
                   Case{"2027-03-05 10:00:00", false}, Case{"1.3.2027 10:00", true}}) {
        SCOPED_TRACE(c.stored);
        save->LastGoldDrav = c.stored;
        Build();
        EXPECT_EQ(button->IsReady(), c.free);
        EXPECT_EQ(LooksFree(), c.free);
    }
}

TEST_F(GoldDravButtonTest, AUsedEntryCountsDownToMidnightAndANewDayFreesItWithoutTheLastSecond) {
    clock.Set(kMidnight + 16 * 3600 + 54 * 60 + 51);
    save->LastGoldDrav = "2027-03-01 08:00:00";
    Build();
    world->Step(kFrame);
    button->UpdateVisual();
    EXPECT_EQ(label->text, "07:05:09");

    // The game was in the background over midnight: no frame fell in its last second.
    clock.Set(kMidnight + kDay + 30);
    button->UpdateVisual();
    EXPECT_EQ(label->text, "Gold Drav");
    EXPECT_TRUE(button->isReady);
    EXPECT_TRUE(LooksFree());
}

TEST_F(GoldDravButtonTest, TheLastSecondBeforeMidnightShowsTheTitleAndRefreshesForTheNewDay) {
    clock.Set(kMidnight + kDay - 1);
    save->LastGoldDrav = "2027-03-01 23:00:00";
    Build();
    button->UpdateVisual();
    EXPECT_EQ(label->text, "Gold Drav");
    clock.Set(kMidnight + kDay);
    Run(1.2f);
    EXPECT_TRUE(button->isReady);
    EXPECT_TRUE(LooksFree());
}

struct EventTimerTest : GoldDravTest {
    EventTimerTextView* timer = nullptr;

    void Build() {
        engine::SceneObject& object = world->CreateObject("EventTimer");
        timer = &object.AddComponent<EventTimerTextView>();
        timer->textLabel = &object.AddComponent<engine::ui::Label>();
        timer->Initialize();
        game->isGameStart = true;
        game->IsSelectedPortal = true;
    }
    std::string Text() { return timer->textLabel->text; }
};

TEST_F(EventTimerTest, WaitsForTheArenaThenCountsDownAndRunsTenMinutesToAWin) {
    Build();
    game->CanDone = true;
    Run(2.0f);
    EXPECT_EQ(Text(), "");
    EXPECT_FLOAT_EQ(timer->chapterTimer, 600.0f);

    game->EventMapStart = true;
    world->Step(kFrame);
    EXPECT_EQ(Text(), "3");
    Run(2.0f);
    EXPECT_EQ(Text(), "1");
    Run(1.0f + 2 * kFrame);
    EXPECT_GT(timer->chapterTimer, 599.0f);

    Run(95.0f);
    EXPECT_EQ(Text(), "08:24");
    EXPECT_EQ(watcher.enemyLevelUps, 1); // at 09:00
    Run(600.0f - 95.0f - 11.0f);
    EXPECT_EQ(watcher.criticals, 0);
    Run(2.0f);
    EXPECT_EQ(watcher.criticals, 1);
    EXPECT_TRUE(timer->timeAnimationPlayed);
    Run(10.0f);
    EXPECT_EQ(watcher.wins, 1);
    EXPECT_EQ(watcher.enemyLevelUps, 10);
    EXPECT_FALSE(timer->timeAnimationPlayed);
    EXPECT_EQ(timer->textLabel->color, EventTimerTextView::kRestColor);
    EXPECT_EQ(timer->Owner().LocalScale(), glm::vec3(1.0f));
}

TEST_F(EventTimerTest, AFallenSquadStopsTheWarningAndThePausedRunStopsTheClock) {
    Build();
    game->EventMapStart = true;
    Run(3.1f + 591.0f);
    EXPECT_TRUE(timer->timeAnimationPlayed);
    EventManager::InvokeEvent(EventTypes::Lose);
    game->isGameStart = false;
    float left = timer->chapterTimer;
    Run(2.0f);
    EXPECT_FLOAT_EQ(timer->chapterTimer, left);
    EXPECT_FALSE(timer->timeAnimationPlayed);
    EXPECT_EQ(timer->textLabel->color, EventTimerTextView::kRestColor);
    EXPECT_EQ(timer->Owner().LocalScale(), glm::vec3(1.0f));
}

TEST(GoldDravEndPanelTest, ShowsThePlayedTimeAndTheGoldInBothLanguages) {
    EXPECT_EQ(GoldDravGameEndPanelView::TimeText(95.4f, 0), "Total Time: 01:35");
    EXPECT_EQ(GoldDravGameEndPanelView::TimeText(0.0f, 1), "Toplam Süre: 00:00");
    EXPECT_EQ(GoldDravGameEndPanelView::TimeText(600.0f, 0), "Total Time: 10:00");
    // 95 s of frames may sum a hair short of 95: the line still reads 01:35.
    EXPECT_EQ(GoldDravGameEndPanelView::TimeText(600.0f - 505.00003f, 0), "Total Time: 01:35");
    EXPECT_EQ(GoldDravGameEndPanelView::GoldText(0, 0), "Collected Gold: 0");
    EXPECT_EQ(GoldDravGameEndPanelView::GoldText(1250, 1), "Toplanan Altın: 1250");
}
