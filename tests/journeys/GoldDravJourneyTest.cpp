// Gold Drav by touch. A player with only the starting heroes taps the menu's Gold Drav button, takes
// ten picks, walks through the dissolving door into the arena, fights to the end for gold and goes
// home, where the gold is paid once; the second entry that day asks for an advertisement. With a
// normal run stored the player puts the continue offer aside by touch and enters the same way; the
// event map leaves the run as it was, and its gold waits behind the offer until the run is settled. The scene itself
// holds what the run needs.
#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/pickups/GoldCollectible.h"
#include "characters/draft/CardManager.h"
#include "characters/squad/SquadManager.h"
#include "content/maps/GoldDravArena.h"
#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/flow/EventMapManager.h"
#include "core/pool/ObjectPool.h"
#include "core/presentation/AudioManager.h"
#include "core/presentation/SoundBank.h"
#include "core/presentation/UIManager.h"
#include "core/save/SaveRecord.h"
#include "engine/data/Json.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/VirtualCamera.h"
#include "interface/views/PanelViewBase.h"
#include "menus/economy/StatsManager.h"
#include "playtest/driver/Driver.h"
#include "playtest/driver/ReturningPlayer.h"
#include "services/local/LocalAd.h"
#include "services/local/LocalServices.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

constexpr float kSceneSeconds = 5.0f;
constexpr int kPicks = 10;
constexpr float kPickSeconds = 4.0f;    // an offer opens half a second after the last pick
constexpr float kEventSeconds = 620.0f; // the three-second count-in, ten minutes and a margin
constexpr int32_t kStartGold = 100;
constexpr const char* kEntryButton = "Canvas/Menu/Tabs/Map/GoldDrav";
constexpr const char* kCardPick = "Canvas/GamePanel/Body/CardPick";
constexpr const char* kCards = "Canvas/GamePanel/Body/CardPick/Body/Content/Cards/Card";
constexpr const char* kPicksLeft = "Canvas/GamePanel/Body/CardPick/Body/PicksLeft/Count";
constexpr const char* kPicksLeftCaption = "Canvas/GamePanel/Body/CardPick/Body/PicksLeft/Caption";
constexpr const char* kEndPanel = "Canvas/GoldDravEndPanel";
constexpr const char* kGoldLabel = "Canvas/GoldDravEndPanel/Body/Content/Gold/Label";
constexpr const char* kHomeButton = "Canvas/GoldDravEndPanel/Body/Content/Home";
constexpr const char* kContinuePanel = "Canvas/ContinuePanel";
constexpr const char* kGiveUp = "Canvas/ContinuePanel/Body/Content/CancelButton";
constexpr const char* kPutAside = "Canvas/ContinuePanel/Body/Close";
constexpr const char* kWeekly = "Canvas/WeeklyRewards";
constexpr const char* kBattleButton = "Canvas/Menu/Tabs/Map/Content/BattleButton";
const glm::vec2 kStick{270.0f, 800.0f};
const glm::vec2 kForward{0.0f, -90.0f};

rw::SaveRecord ReturningPlayer(int32_t waveCount) {
    rw::SaveRecord record = playtest::ReturningPlayer();
    record.currentGold = kStartGold;
    record.WaveCount = waveCount;
    return record;
}

// `settingsKept`: the player has set the switches before, so the stored ones hold.
void Store(playtest::Driver& driver, const rw::SaveRecord& record, int saved, bool settingsKept = false) {
    driver.Boot();
    driver.Preferences().SetString("SaveData", engine::ToJson(record));
    driver.Preferences().SetInt("Saved", saved);
    if (settingsKept) driver.Preferences().SetInt("First", 1);
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
}

rw::SaveRecord Stored(playtest::Driver& driver) {
    return engine::FromJson<rw::SaveRecord>(driver.Preferences().GetString("SaveData", ""));
}

bool ReachScene(playtest::Driver& driver, const std::string& name) {
    return driver.RunUntil([&] { return driver.SceneName() == name; }, kSceneSeconds);
}

rw::EventMapManager& EventRun() {
    return dynamic_cast<rw::EventMapManager&>(*rw::GameManager::Instance);
}

void Shot(playtest::Driver& driver, const char* name) {
    if (const char* dir = std::getenv("RW_GOLDDRAV_SHOTS")) driver.SaveScreenshot(std::string(dir) + "/" + name);
}

bool Shown(playtest::Driver& driver, const char* path) {
    engine::SceneObject* object = driver.Find(path);
    return object && object->ActiveInHierarchy();
}

// The menu greets the player with a payout to collect and the weekly rewards; collecting and
// closing them uncovers the menu.
void CloseWeeklyRewards(playtest::Driver& driver) {
    if (Shown(driver, "Canvas/RewardPile/Collect")) {
        driver.TapObject("Canvas/RewardPile/Collect");
        driver.RunFor(2.0f);
    }
    if (!Shown(driver, kWeekly)) return;
    driver.TapObject("Canvas/WeeklyRewards/Body/Close");
    driver.RunFor(0.8f);
}

// Takes the first card shown in each offer until the squad stands at level 10; each offer shows the
// picks left, the current one included.
int TakeTenPicks(playtest::Driver& driver) {
    int picks = 0;
    while (picks <= kPicks) {
        if (!driver.RunUntil([&] { return Shown(driver, kCardPick) || EventRun().CanDone; }, kPickSeconds)) break;
        if (EventRun().CanDone) break;
        driver.RunFor(0.6f); // the offer scales in before it takes a tap
        EXPECT_EQ(driver.LabelText(kPicksLeft), std::to_string(kPicks - picks));
        // The first card shown: an offer short of cards shows fewer.
        std::string card;
        for (int slot = 0; slot < 3 && card.empty(); ++slot)
            if (Shown(driver, (kCards + std::to_string(slot)).c_str())) card = kCards + std::to_string(slot);
        if (card.empty() || !driver.TapObject(card)) break;
        driver.TapObject(card); // a second tap during the close takes nothing more
        ++picks;
        if (picks == 1) Shot(driver, "golddrav-first-pick.png");
        driver.RunUntil([&] { return !Shown(driver, kCardPick); }, kPickSeconds);
    }
    return picks;
}

// The game started again, back in the menu.
void RestartIntoTheMenu(playtest::Driver& driver) {
    driver.Restart();
    ASSERT_TRUE(ReachScene(driver, "GAME"));
    driver.RunFor(1.0f);
}

// The day's second entry asks for an advertisement and, unwatched, leaves the player in the menu.
void TheSecondEntryAsksForAnAdvertisement(playtest::Driver& driver) {
    ASSERT_TRUE(driver.TapObject(kEntryButton));
    driver.RunFor(0.5f);
    EXPECT_TRUE(driver.Services().Ads().CardUp()) << "the second entry of the day asked for no advertisement";
    EXPECT_EQ(driver.SceneName(), "GAME");
    ASSERT_NO_FATAL_FAILURE(RestartIntoTheMenu(driver));
}

} // namespace

TEST(GoldDravJourney, AFreeEntryByTouchTenPicksTheArenaTheGoldPaidOnceAndAnAdvertisementForTheSecond) {
    playtest::Driver driver;
    Store(driver, ReturningPlayer(0), 0);
    ASSERT_TRUE(ReachScene(driver, "GAME"));
    driver.RunFor(1.0f);
    CloseWeeklyRewards(driver);
    Shot(driver, "golddrav-menu-free.png");
    ASSERT_TRUE(driver.TapObject(kEntryButton));
    ASSERT_TRUE(ReachScene(driver, "EVENT_MAP"));

    EXPECT_EQ(TakeTenPicks(driver), kPicks);
    EXPECT_EQ(EventRun().squadLevel, rw::EventMapManager::kDoorLevel);
    EXPECT_FALSE(Shown(driver, kCardPick)) << "an eleventh offer opened";
    driver.RunFor(rw::EventMapManager::kDissolveSeconds + 0.5f);
    EXPECT_FLOAT_EQ(EventRun().DoorRenderer->material.Dissolve(), 1.0f);
    Shot(driver, "golddrav-door-open.png");
    EXPECT_FALSE(EventRun().EventMapStart) << "the fight started before the squad went through the door";

    driver.Drag(kStick, kStick + kForward, 0.3f, 6.0f);
    ASSERT_TRUE(driver.RunUntil([&] { return EventRun().EventMapStart; }, 2.0f));
    driver.RunFor(2.0f * rw::EventMapManager::kGateSeconds + 0.2f);
    EXPECT_LT(glm::length(EventRun().Up->Position()), 0.01f);
    EXPECT_LT(glm::length(EventRun().Down->Position()), 0.01f);
    driver.RunFor(20.0f);
    Shot(driver, "golddrav-fight.png");

    ASSERT_TRUE(driver.RunUntil([&] { return Shown(driver, kEndPanel); }, kEventSeconds));
    Shot(driver, "golddrav-end.png");
    int32_t gold = driver.Preferences().GetInt("GoldDravGold", 0);
    EXPECT_GT(gold, 0) << "no gold was collected in the arena";
    EXPECT_EQ(driver.LabelText(kGoldLabel), "Collected Gold: " + std::to_string(gold));

    ASSERT_TRUE(driver.TapObject(kHomeButton));
    ASSERT_TRUE(ReachScene(driver, "GAME"));
    driver.RunFor(1.0f);
    EXPECT_EQ(Stored(driver).currentGold, kStartGold + gold);
    EXPECT_EQ(driver.Preferences().GetInt("GoldDravGold", -1), 0);
    CloseWeeklyRewards(driver);
    Shot(driver, "golddrav-menu-used.png");

    ASSERT_NO_FATAL_FAILURE(TheSecondEntryAsksForAnAdvertisement(driver));
    EXPECT_EQ(Stored(driver).currentGold, kStartGold + gold) << "the gold was paid twice";
    EXPECT_EQ(driver.Errors(), 0);
}

TEST(GoldDravJourney, WithARunStoredTheOfferIsPutAsideByTouchGoldDravLeavesTheRunAloneAndItsGoldWaits) {
    playtest::Driver driver;
    Store(driver, ReturningPlayer(3), 1);
    ASSERT_TRUE(ReachScene(driver, "GAME"));
    driver.RunFor(1.5f);

    // One popup at a time: the calendar waits behind the continue offer, which its cross puts aside.
    ASSERT_TRUE(Shown(driver, kContinuePanel));
    EXPECT_FALSE(Shown(driver, kWeekly)) << "the calendar opened over the continue offer";
    ASSERT_TRUE(driver.TapObject(kPutAside));
    driver.TapObject(kPutAside);
    driver.RunFor(1.0f);
    EXPECT_FALSE(Shown(driver, kContinuePanel));
    EXPECT_TRUE(Shown(driver, kWeekly)) << "the calendar never came once the offer was put aside";
    CloseWeeklyRewards(driver);

    // The battle button brings the offer back and charges nothing: a battle would continue the run.
    int32_t energy = rw::GameManager::Instance->StatsManager->currentEnergy;
    ASSERT_TRUE(driver.TapObject(kBattleButton));
    driver.RunFor(0.8f);
    EXPECT_TRUE(Shown(driver, kContinuePanel));
    EXPECT_EQ(rw::GameManager::Instance->StatsManager->currentEnergy, energy);
    EXPECT_FALSE(rw::GameManager::Instance->isGameStart);
    Shot(driver, "golddrav-offer-again.png");
    ASSERT_TRUE(driver.TapObject(kPutAside));
    driver.RunFor(0.8f);
    Shot(driver, "golddrav-menu-run-stored.png");

    rw::SaveRecord before = Stored(driver); // the calendar has written its slice by now
    ASSERT_TRUE(driver.TapObject(kEntryButton));
    ASSERT_TRUE(ReachScene(driver, "EVENT_MAP"));
    driver.RunFor(0.2f);
    EXPECT_TRUE(EventRun().StatsManager->isEventMap);
    EXPECT_FALSE(EventRun().CanDone); // the door is shut until the tenth pick
    EXPECT_EQ(TakeTenPicks(driver), kPicks);
    driver.RunFor(rw::EventMapManager::kDissolveSeconds + 0.5f);
    driver.Drag(kStick, kStick + kForward, 0.3f, 6.0f);
    ASSERT_TRUE(driver.RunUntil([&] { return Shown(driver, kEndPanel); }, kEventSeconds));
    int32_t gold = driver.Preferences().GetInt("GoldDravGold", 0);
    EXPECT_GT(gold, 0);
    EXPECT_EQ(driver.LabelText(kGoldLabel), "Collected Gold: " + std::to_string(gold));
    // The entry's date is the button's own, kept by the next save; the run itself is as it was.
    rw::SaveRecord after = Stored(driver);
    before.LastGoldDrav = after.LastGoldDrav;
    EXPECT_EQ(engine::ToJson(after), engine::ToJson(before)) << "the event map wrote the stored run";
    EXPECT_EQ(driver.Preferences().GetInt("Saved", 0), 1) << "the event map gave the stored run up";

    ASSERT_TRUE(driver.TapObject(kHomeButton));
    ASSERT_TRUE(ReachScene(driver, "GAME"));
    driver.RunFor(1.0f);
    // Paying would settle the stored run, so the offer comes first and the gold waits in its key.
    EXPECT_TRUE(Shown(driver, kContinuePanel));
    EXPECT_EQ(driver.Preferences().GetInt("GoldDravGold", 0), gold);
    EXPECT_EQ(driver.Preferences().GetInt("Saved", 0), 1);
    EXPECT_EQ(Stored(driver).WaveCount, 3);
    EXPECT_EQ(Stored(driver).currentGold, kStartGold);

    // The second entry of the day, with the run still stored, asks for an advertisement.
    ASSERT_TRUE(driver.TapObject(kPutAside));
    driver.RunFor(0.8f);
    CloseWeeklyRewards(driver);
    ASSERT_NO_FATAL_FAILURE(TheSecondEntryAsksForAnAdvertisement(driver));

    ASSERT_TRUE(driver.TapObject(kGiveUp)); // the player settles the run
    driver.RunFor(0.5f);
    ASSERT_NO_FATAL_FAILURE(RestartIntoTheMenu(driver));
    int32_t paid = Stored(driver).currentGold;
    EXPECT_GE(paid, kStartGold + gold);
    EXPECT_EQ(driver.Preferences().GetInt("GoldDravGold", -1), 0);
    ASSERT_NO_FATAL_FAILURE(RestartIntoTheMenu(driver));
    EXPECT_EQ(Stored(driver).currentGold, paid) << "the event gold was paid twice";
    EXPECT_EQ(driver.Errors(), 0);
}

// What the scene must hold for the run to work: a door that can dissolve, gates away from their
// shut place, the start court's bound reaching z 20 and the arena's set aside, the follow camera,
// card lists that give ten picks of fieldable heroes and skills with no upgrade card, gold orbs,
// and enemies that come up inside the arena; it speaks the player's stored language and plays its
// land's music, unheard while the music is switched off.
TEST(GoldDravJourney, TheSceneHoldsItsDoorGatesBoundsCameraTenPicksAndGold) {
    playtest::Driver driver;
    rw::SaveRecord turkish = ReturningPlayer(0);
    turkish.LanguageCount = 1;
    turkish.MusicOn = false;
    Store(driver, turkish, 0, /*settingsKept=*/true);
    ASSERT_TRUE(ReachScene(driver, "GAME"));
    driver.World().LoadScene("EVENT_MAP");
    ASSERT_TRUE(ReachScene(driver, "EVENT_MAP"));
    driver.RunFor(0.2f);
    rw::EventMapManager& run = EventRun();
    EXPECT_EQ(run.UIManager->LanguageCount, 1) << "the event map ignored the stored language";
    EXPECT_EQ(driver.LabelText(kPicksLeftCaption), "Kalan seçim");
    // No portal starts a land's music here: the arena plays its desert's from the start.
    const rw::AudioManager& audio = *run.AudioManager;
    EXPECT_TRUE(audio.musicSource->IsPlaying());
    EXPECT_EQ(audio.musicSource->Clip(), rw::SoundBank::Shared().Find("music_desert"));
    EXPECT_TRUE(audio.atmosphereSource->IsPlaying());
    EXPECT_FLOAT_EQ(audio.musicSource->Volume(), 0.0f) << "the music switched off is heard in the arena";

    EXPECT_FALSE(run.endPanel->Owner().ActiveInHierarchy());
    ASSERT_TRUE(run.DoorRenderer);
    EXPECT_TRUE(run.DoorRenderer->material.HasProperty("_Dissolve"));
    EXPECT_FLOAT_EQ(run.DoorRenderer->material.Dissolve(), 0.0f);
    EXPECT_GT(glm::length(run.Up->Position()), 1.0f);
    EXPECT_GT(glm::length(run.Down->Position()), 1.0f);
    EXPECT_EQ(run.Clamp, glm::vec4(0.0f)) << "the squad is not held in the start court";
    EXPECT_EQ(run.firstPos, content::maps::GoldDravArena::kArenaClamp);
    EXPECT_GE(run.SquadManager->squadSettings.ClampValue, 20);
    ASSERT_TRUE(run.VirtualCamera);
    EXPECT_TRUE(run.VirtualCamera->follow);

    const rw::CardManager& cards = *run.CardManager;
    int heroes = 0;
    int skills = 0;
    for (const rw::SquadCardSettings& card : cards.CardsPossibilities) {
        EXPECT_NE(card.SquadObjectType, rw::SquadObjectType::Specific) << card.Name;
        if (card.SquadObjectType != rw::SquadObjectType::Character) {
            ++skills;
            continue;
        }
        ++heroes;
        bool fielded = false;
        for (const rw::ObjectPool::Pool& entry : run.ObjectPool->Pools)
            fielded = fielded || (entry.Type == card.SquadCardType && entry.Template);
        EXPECT_TRUE(fielded) << card.Name << " is offered but has no template";
    }
    EXPECT_GE(heroes + skills, rw::EventMapManager::kDoorLevel);
    for (const rw::SquadCardSettings& card : cards.FirstSelectCardsPossibilities)
        EXPECT_EQ(card.SquadObjectType, rw::SquadObjectType::Character) << card.Name;

    bool goldOrbs = false;
    for (const rw::ObjectPool::Pool& entry : run.ObjectPool->Pools)
        if (entry.Type == rw::ObjectType::Collectible)
            goldOrbs = entry.Template && entry.Template->GetComponent<rw::GoldCollectible>();
    EXPECT_TRUE(goldOrbs) << "the enemies would drop experience here";
    const glm::vec4 area = content::maps::GoldDravArena::kSpawnArea;
    for (int spawn = 0; spawn < 20; ++spawn) {
        glm::vec3 at = run.EnemyManager->GetRandomNavMeshPoint();
        EXPECT_GE(at.z, area.z) << "an enemy would come up in the start court";
        EXPECT_LE(std::abs(at.x), area.y + 1.0f);
    }
    EXPECT_EQ(driver.Errors(), 0);
}
