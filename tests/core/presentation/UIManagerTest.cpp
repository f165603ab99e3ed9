// The screen switchboard: the menu's payout or continue offer, the joystick with the run flag, the
// save indicator, and the settings stored as they change.
#include "core/support/CoreFixture.h"

#include "core/events/BoolArgs.h"
#include "core/events/IntArgs.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "engine/data/Json.h"
#include "engine/platform/Haptics.h"
#include "menus/economy/StatsManager.h"

namespace {

using rw::EventManager;
using rw::EventTypes;

// Starts a menu scene from a stored record text and checks what the UIManager shows, raises and
// writes. StartScene stores the text, boots the record from it, wires the managers and panels
// together and then steps once, which runs their start. Preferences that steer the start, such as
// Saved or First, therefore have to be set before the call. The recorder already listens before
// that step, so payouts and resets made during the start are heard. Stored() parses the
// preferences anew each time, so it shows what was really written rather than what is held in
// memory.
struct UIManagerTest : coretest::CoreFixture {
    rw::UIManager* ui = nullptr;
    rw::StatsManager* stats = nullptr;
    engine::SceneObject* joystick = nullptr;
    engine::SceneObject* savePanel = nullptr;
    engine::SceneObject* continuePanel = nullptr;

    // A game scene whose start runs the set-up chain; `stored` is the record on the device.
    void StartScene(const std::string& stored) {
        preferences.SetString("SaveData", stored);
        BootRecord();
        events->Watch({EventTypes::ResetSave, EventTypes::TextChange, EventTypes::EarnGold});
        engine::SceneObject& managers = world->CreateObject("Managers");
        auto& game = managers.AddComponent<rw::GameManager>();
        stats = &managers.AddComponent<rw::StatsManager>();
        ui = &managers.AddComponent<rw::UIManager>();
        joystick = &world->CreateObject("Joystick");
        savePanel = &world->CreateObject("SavePanel");
        continuePanel = &world->CreateObject("ContinuePanel");
        ui->joystick = *joystick;
        ui->savePanel = *savePanel;
        ui->ContinuePanel = *continuePanel;
        game.StatsManager = *stats;
        game.UIManager = *ui;
        Step();
    }
    rw::SaveRecord Stored() { return engine::FromJson<rw::SaveRecord>(preferences.GetString("SaveData", "")); }
};

// The record says false for all three and the First preference is not set, so the true values can
// only come from the first start overriding the record.
TEST_F(UIManagerTest, FirstStartSwitchesMusicSoundAndVibrationOn) {
    StartScene(R"({"TutorialCount":2,"MusicOn":false,"SoundOn":false,"VibrationOn":false})");
    EXPECT_TRUE(ui->MusicOn && ui->SoundOn && ui->VibrationOn);
    EXPECT_FALSE(joystick->ActiveSelf()) << "the menu has no joystick";
}

TEST_F(UIManagerTest, StoredRunIsOfferedOnlyOnceAChapterWasWon) {
    for (int waveCount : {0, 2}) {
        // Each pass gets a fresh start, so the Saved flag and the events of one pass cannot leak
        // into the next. Both preferences are written after it.
        Reboot();
        preferences.SetInt("Saved", 1);
        StartScene(R"({"TutorialCount":2,"killValue":25,"WaveCount":)" + std::to_string(waveCount) + "}");
        bool offered = waveCount != 0;
        EXPECT_EQ(continuePanel->ActiveSelf(), offered) << waveCount;
        EXPECT_EQ(events->Heard("ResetSave"), !offered) << waveCount;
        // Without a won chapter the stored run is dropped: the flag falls to 0, ResetSave is
        // raised and the kills are paid out, 25 / 10 cut down to 2. When the run is offered
        // nothing is paid yet, and the flag stays 1.
        EXPECT_EQ(preferences.GetInt("Saved", -1), offered ? 1 : 0) << waveCount;
        EXPECT_EQ(events->ints, offered ? std::vector<int>{} : std::vector<int>{2}) << "a tenth of 25 kills";
    }
}

TEST_F(UIManagerTest, EventMapGoldIsPaidInsteadOfTheLastRun) {
    preferences.SetInt("GoldDravGold", 500);
    StartScene(R"({"TutorialCount":2,"killValue":90,"currentGold":10})");
    // The 90 kills alone would have paid 9, so a single 500 shows that the two payouts are not
    // added up. The balance goes from 10 to 510.
    EXPECT_EQ(events->ints, (std::vector<int>{500}));
    EXPECT_EQ(stats->currentGold, 510);
    // Set back to 0 once paid, or the next start would pay the same gold again.
    EXPECT_EQ(preferences.GetInt("GoldDravGold", -1), 0);
}

// The 90 kills would normally pay 9 gold at the start; with the AdActive preference set, neither
// that payout nor the reset may happen here.
TEST_F(UIManagerTest, ReviveWaitingLeavesThePayoutToTheRunManager) {
    preferences.SetString("AdActive", "AdActive");
    preferences.SetInt("Saved", 0);
    StartScene(R"({"TutorialCount":2,"killValue":90})");
    EXPECT_FALSE(events->Heard("ResetSave"));
    EXPECT_FALSE(events->Heard("EarnGold"));
}

TEST_F(UIManagerTest, EverySettingIsStoredAsItChangesAndLanguageRetranslatesAfterTheSave) {
    StartScene(R"({"TutorialCount":2})");
    EventManager::InvokeEvent(EventTypes::ChangeSoundOn, rw::BoolArgs(false));
    EXPECT_FALSE(Stored().SoundOn);
    EventManager::InvokeEvent(EventTypes::ChangeVibrationOn, rw::BoolArgs(false));
    EXPECT_FALSE(Stored().VibrationOn);
    EXPECT_FALSE(world->Get<engine::Haptics>().Enabled());
    EXPECT_EQ(preferences.GetInt("First", 0), 1);

    // Reads the stored record at the very moment TextChange is raised, which a check after the
    // event could not do: by then the save would be there in either order.
    struct Probe : engine::Component {
        RW_COMPONENT(Probe)
        playtest::MemoryPreferences* preferences = nullptr;
        // Starts at -1, which no language in this test uses, so a handler that was never called is
        // told apart from one that read an old record.
        int storedAtTextChange = -1;
        void Heard() {
            storedAtTextChange = engine::FromJson<rw::SaveRecord>(preferences->GetString("SaveData", "")).LanguageCount;
        }
    };
    auto& probe = world->CreateObject("Probe").AddComponent<Probe>();
    probe.preferences = &preferences;
    EventManager::RegisterEvent(EventTypes::TextChange, &probe, &Probe::Heard);
    EventManager::InvokeEvent(EventTypes::ChangeLanguage, rw::IntArgs(1));
    // The bus was given the probe's address, so the handler is taken off again before the test
    // ends.
    EventManager::UnregisterEvent(EventTypes::TextChange, &probe, &Probe::Heard);
    EXPECT_EQ(probe.storedAtTextChange, 1);
}

TEST_F(UIManagerTest, StoredVibrationIsAppliedAtLoad) {
    // Marks the first start as already done, so the stored false is kept and reaches the haptics
    // instead of being switched on.
    preferences.SetInt("First", 1);
    StartScene(R"({"TutorialCount":2,"VibrationOn":false})");
    EXPECT_FALSE(world->Get<engine::Haptics>().Enabled());
}

TEST_F(UIManagerTest, JoystickFollowsTheRunFlagAndTheSaveIndicatorTheCloudSave) {
    StartScene(R"({"TutorialCount":2})");
    EventManager::InvokeEvent(EventTypes::Resume);
    EXPECT_TRUE(joystick->ActiveSelf());
    EventManager::InvokeEvent(EventTypes::Pause);
    EXPECT_FALSE(joystick->ActiveSelf());

    save->IsLocal = false; // a cloud player, whose save fails here
    events->Watch({EventTypes::OnDataSaveBegin, EventTypes::OnDataSaveCompleted});
    save->Save();
    EXPECT_TRUE(events->Heard("OnDataSaveBegin"));
    EXPECT_FALSE(events->Heard("OnDataSaveCompleted"));
    EXPECT_FALSE(savePanel->ActiveSelf()) << "a failed save takes the indicator down too";
    // Raised alone, with no save behind it to end it, this shows that the panel does come up, so
    // the hidden panel above was taken down and not simply never shown.
    EventManager::InvokeEvent(EventTypes::OnDataSaveBegin);
    EXPECT_TRUE(savePanel->ActiveSelf());
}

} // namespace
