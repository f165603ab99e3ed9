// The audio manager against its bus: which loops play for a colour, the portal room and the menu,
// the warning beep's chain, click and pile lookups, and the switches and sliders on its sources.
#include "core/presentation/AudioManager.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "core/events/PortalArgs.h"
#include "core/presentation/SoundBank.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioFormat.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Log.h"
#include "engine/platform/Host.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "playtest/driver/MemoryPreferences.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace rw;

namespace {

// Raises events on the bus and reads back the clips, volumes and mixer voices of an AudioManager
// with three sources. SetUp fills the shared SoundBank with short generated clips and loads a bare
// scene; Build then creates the manager and steps the world once. Whatever the manager should see
// at its start, such as settings or stored sliders, has to be in place before Build. After that,
// time passes only through fixed steps of a sixtieth of a second, so beeps and clip ends can be
// counted in frames.
constexpr float kFrame = 1.0f / 60.0f;
// The gap between two beeps, 60 frames, is long against the 0.05 s clips, so the beeps of one
// chain cannot overlap and a second voice would mean a second chain.
constexpr float kBeepSeconds = 1.0f;

// Fills the clip with a constant level of 0.25; the sample count is seconds times the sample rate
// with the fraction cut off.
engine::AudioClipPtr Clip(const std::string& name, float seconds) {
    return std::make_shared<engine::AudioClip>(
        name, 1, std::vector<float>(static_cast<size_t>(seconds * engine::kAudioSampleRate), 0.25f));
}

// Gives an empty name for a source without a clip, so silence can be compared like any other
// expected name.
std::string ClipName(const engine::Ref<engine::AudioSource>& source) {
    return source->Clip() ? source->Clip()->Name() : "";
}

struct AudioManagerTest : ::testing::Test {
    engine::Host host;
    playtest::MemoryPreferences preferences;
    std::unique_ptr<engine::World> world;
    AudioManager* audio = nullptr;

    void SetUp() override {
        // Turned off before the world exists, so the tests need no sound output. The mixer still
        // counts its voices, which is what Voices() reads.
        engine::AudioDevice::SetEnabled(false);
        host.preferences = &preferences;
        SoundBank& bank = SoundBank::Shared();
        for (const char* name : {"menu", "portal", "green", "green2", "wind", "exp", "beep", "click1", "click2", "gold",
                                 "goldExtra", "power"})
            bank.Add(name, Clip(name, 0.05f));
        world = std::make_unique<engine::World>(host);
        world->RegisterScene("A", [](engine::Scene&) {});
        world->LoadSceneNow("A");
    }
    void TearDown() override {
        // The world goes first, so its sources are gone before the clips are taken out of the
        // bank. The bank is shared by the whole process, hence each name filled in SetUp is
        // overwritten here.
        world.reset();
        for (const char* name : {"menu", "portal", "green", "green2", "wind", "exp", "beep", "click1", "click2", "gold",
                                 "goldExtra", "power"})
            SoundBank::Shared().Add(name, nullptr);
    }

    // The doubled rows are deliberate test data. Green has two entries to show how they merge,
    // DefaultButton has two to show that just the first is used, and Gold has two to show that
    // both play. Red, CloseButton and Energy have no row and stand for failed lookups.
    AudioSettings Settings() {
        AudioSettings settings;
        settings.SoundOfLevels = {{"meadow", MapType::Green, "green", "wind"},
                                  {"meadow again", MapType::Green, "green2", ""},
                                  {"ice", MapType::Blue, "", ""}};
        settings.ExperienceSound = "exp";
        settings.PortalMusic = "portal";
        settings.CriticalTimeSound = "beep";
        settings.CriticalTimeFrequency = kBeepSeconds;
        settings.PowerUpSound = "power";
        settings.MenuMusics = {"menu"};
        settings.ButtonSounds = {{ButtonType::DefaultButton, {"click1", "click2"}},
                                 {ButtonType::DefaultButton, {"gold"}}};
        settings.RewardPileSounds = {{"Gold", "gold"}, {"Gold", "goldExtra"}, {"Diamond", "exp"}};
        return settings;
    }

    // Hands over the settings and sources after AddComponent but before the first step, so the
    // manager's start already finds them. The effects source must not loop, or a click would keep
    // its voice and the voice counts would never fall back to 0.
    void Build(AudioSettings settings) {
        engine::SceneObject& object = world->CreateObject("AudioManager");
        auto source = [&](const char* name, bool loop) {
            auto& s = world->CreateObject(name, &object).AddComponent<engine::AudioSource>();
            s.SetLoop(loop);
            return engine::Ref<engine::AudioSource>(s);
        };
        audio = &object.AddComponent<AudioManager>();
        audio->audioSettings = std::move(settings);
        audio->musicSource = source("Music", true);
        audio->atmosphereSource = source("Atmosphere", true);
        audio->soundEffectSource = source("Effects", false);
        world->Step(kFrame);
    }
    void Run(float seconds) {
        // Rounds to the nearest frame, since a float quotient can land just below a whole number:
        // 0.4 s has to be 24 frames, not 23.
        for (int frames = static_cast<int>(std::lround(seconds / kFrame)); frames > 0; --frames)
            world->Step(kFrame);
    }
    // Counts the voices of the whole mixer, loops included, so a test that counts effects must not
    // have music running.
    int Voices() { return world->Get<engine::AudioSystem>().Mixer().ActiveVoices(); }
};

} // namespace

TEST_F(AudioManagerTest, AColourPlaysItsLastNamedMusicAndAmbientAndAnUnknownColourFallsSilent) {
    Build(Settings());
    struct Case {
        MapType colour;
        const char* music;
        const char* ambient;
    };
    // Green: the second entry overrides the music but names no ambient, so the first's stays.
    for (Case c : {Case{MapType::Green, "green2", "wind"}, Case{MapType::Blue, "", ""}, Case{MapType::Red, "", ""}}) {
        SCOPED_TRACE(static_cast<int>(c.colour));
        // All three colours go through one manager, so Blue and Red also show that the loops
        // started by Green are stopped and their clips cleared.
        EventManager::InvokeEvent(EventTypes::Portal, PortalArgs(c.colour, 0.0f));
        EXPECT_EQ(ClipName(audio->musicSource), c.music);
        EXPECT_EQ(ClipName(audio->atmosphereSource), c.ambient);
        EXPECT_EQ(audio->musicSource->IsPlaying(), *c.music != '\0');
        EXPECT_EQ(audio->atmosphereSource->IsPlaying(), *c.ambient != '\0');
    }
}

TEST_F(AudioManagerTest, ThePortalRoomPlaysOnlyItsMusic) {
    Build(Settings());
    // Starts the green music and its wind first, so that the portal room has an ambient loop to
    // silence.
    EventManager::InvokeEvent(EventTypes::Portal, PortalArgs(MapType::Green, 0.0f));
    EventManager::InvokeEvent(EventTypes::ChapterUp);
    EXPECT_EQ(ClipName(audio->musicSource), "portal");
    EXPECT_TRUE(audio->musicSource->IsPlaying());
    EXPECT_FALSE(audio->atmosphereSource->IsPlaying());
    EXPECT_EQ(ClipName(audio->atmosphereSource), "");
}

TEST_F(AudioManagerTest, MenuMusicPlaysTheFirstEntryAndAnEmptyListPlaysNothing) {
    AudioSettings settings = Settings();
    settings.MenuMusics = {"menu", "portal"};
    Build(settings);
    EventManager::InvokeEvent(EventTypes::OnMenuMusic);
    EXPECT_EQ(ClipName(audio->musicSource), "menu");
    EXPECT_TRUE(audio->musicSource->IsPlaying());

    // Emptied on the running manager, which shows that the list is read when the event arrives,
    // not copied at the start. The menu music is still playing here, so an empty list has to stop
    // it, and without logging an error.
    audio->audioSettings.MenuMusics.clear();
    EventManager::InvokeEvent(EventTypes::AcceptedTerms);
    EXPECT_FALSE(audio->musicSource->IsPlaying());
    EXPECT_EQ(engine::Log::ErrorCount(), 0);
}

TEST_F(AudioManagerTest, TheWarningBeepRepeatsRestartsOnASecondRaiseAndStopsOnWin) {
    Build(Settings());
    EventManager::InvokeEvent(EventTypes::CriticalTime);
    // If this first chain survived the second raise, it would beep 0.6 s after the restart and
    // then every second, which would double the count below.
    Run(0.4f);
    EventManager::InvokeEvent(EventTypes::CriticalTime);
    // Restarted, not doubled: one beep at a time, on the new chain's beat.
    int beeps = 0;
    int mostAtOnce = 0;
    // Taken after the restart, so the beep that sounds at once is already in the count and is not
    // seen as a rise in the loop.
    int before = Voices();
    for (int frame = 0; frame < static_cast<int>(3.5f / kFrame); ++frame) {
        world->Step(kFrame);
        int now = Voices();
        // A rise in voices marks a new beep. This works because each 0.05 s clip has ended long
        // before the next one is due.
        if (now > before) ++beeps;
        mostAtOnce = std::max(mostAtOnce, now);
        before = now;
    }
    EXPECT_EQ(beeps, 3); // at 1, 2 and 3 s after the restart (its first beep sounded at once)
    EXPECT_EQ(mostAtOnce, 1);

    EventManager::InvokeEvent(EventTypes::Win);
    // Three seconds would hold three more beeps if the chain went on.
    Run(3.0f);
    EXPECT_EQ(Voices(), 0);
    EXPECT_FALSE(audio->IsRoutineRunning(AudioManager::kCriticalRoutine));
}

TEST_F(AudioManagerTest, SwitchesRestoreFullVolumeAndSlidersSetTheirOwnSources) {
    Build(Settings());
    // One row of a running sequence: the volumes are those expected after this event and all rows
    // before it.
    struct Step {
        EventTypes event;
        float value; // a switch's on is any value above 0
        float music;
        float effects;
    };
    // Effects go to 0.4 by the slider and then to 1.0 by the switch, not back to 0.4; music
    // likewise ends at 1.0 although its slider was last at 0.3. A change to one side leaves the
    // other side's volume as it was.
    const Step steps[] = {
        {EventTypes::ChangeSoundVolume, 0.4f, 1.0f, 0.4f}, {EventTypes::ChangeSoundOn, 1.0f, 1.0f, 1.0f},
        {EventTypes::ChangeMusicVolume, 0.3f, 0.3f, 1.0f}, {EventTypes::ChangeMusicOn, 0.0f, 0.0f, 1.0f},
        {EventTypes::ChangeSoundOn, 0.0f, 0.0f, 0.0f},     {EventTypes::ChangeMusicOn, 1.0f, 1.0f, 0.0f},
    };
    for (const Step& step : steps) {
        // The argument type has to match the event: switches carry a BoolArgs, sliders a
        // FloatArgs.
        if (step.event == EventTypes::ChangeSoundOn || step.event == EventTypes::ChangeMusicOn)
            EventManager::InvokeEvent(step.event, BoolArgs(step.value > 0.0f));
        else
            EventManager::InvokeEvent(step.event, FloatArgs(step.value));
        EXPECT_FLOAT_EQ(audio->musicSource->Volume(), step.music);
        EXPECT_FLOAT_EQ(audio->soundEffectSource->Volume(), step.effects);
        // The atmosphere has no events of its own here and follows the sound switch and slider,
        // not the music ones.
        EXPECT_FLOAT_EQ(audio->atmosphereSource->Volume(), step.effects);
    }
}

// A slider moved while its switch is off is not heard; the switch turned on again is.
TEST_F(AudioManagerTest, ASourceWhoseSwitchIsOffStaysSilentWhenItsSliderMoves) {
    Build(Settings());
    EventManager::InvokeEvent(EventTypes::ChangeMusicOn, BoolArgs(false));
    EventManager::InvokeEvent(EventTypes::ChangeSoundOn, BoolArgs(false));
    EventManager::InvokeEvent(EventTypes::ChangeMusicVolume, FloatArgs(0.6f));
    EventManager::InvokeEvent(EventTypes::ChangeSoundVolume, FloatArgs(0.7f));
    EXPECT_FLOAT_EQ(audio->musicSource->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(audio->soundEffectSource->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(audio->atmosphereSource->Volume(), 0.0f);
    // Only the music switch comes back on, so its slider is heard again at 0.6 while the effects
    // stay at 0.
    EventManager::InvokeEvent(EventTypes::ChangeMusicOn, BoolArgs(true));
    EventManager::InvokeEvent(EventTypes::ChangeMusicVolume, FloatArgs(0.6f));
    EXPECT_FLOAT_EQ(audio->musicSource->Volume(), 0.6f);
    EXPECT_FLOAT_EQ(audio->soundEffectSource->Volume(), 0.0f);
}

TEST_F(AudioManagerTest, TheStoredSliderPositionsApplyWhenTheSceneStarts) {
    // Stored before Build, because the step inside Build is where the manager starts and applies
    // it.
    preferences.SetFloat("MusicVolume", 0.25f);
    Build(Settings());
    EXPECT_FLOAT_EQ(audio->musicSource->Volume(), 0.25f);
    EXPECT_FLOAT_EQ(audio->soundEffectSource->Volume(), 1.0f); // never stored: full
}

TEST_F(AudioManagerTest, ClicksUseTheFirstEntryOfTheirClassAndPilesPlayEveryEntryOfTheirType) {
    Build(Settings());
    struct Case {
        EventTypes event;
        ButtonType button;
        const char* reward;
        int voices;
    };
    // The default button has three clips in two rows yet gives one voice, while Gold plays both of
    // its rows and gives two. A type without a row gives none.
    for (Case c : {Case{EventTypes::ClickAnyButton, ButtonType::DefaultButton, "", 1},
                   Case{EventTypes::ClickAnyButton, ButtonType::CloseButton, "", 0},
                   Case{EventTypes::RewardPileSoundEvent, {}, "Gold", 2},
                   Case{EventTypes::RewardPileSoundEvent, {}, "Energy", 0}, Case{EventTypes::EarnExp, {}, "", 1},
                   Case{EventTypes::CollectablePowerUp, {}, "", 1}}) {
        SCOPED_TRACE(static_cast<int>(c.event));
        if (c.event == EventTypes::ClickAnyButton) {
            ButtonType type = c.button;
            EventManager::InvokeEvent(c.event, type);
        } else if (c.event == EventTypes::RewardPileSoundEvent) {
            EventManager::InvokeEvent(c.event, StringArgs(c.reward));
        } else if (c.event == EventTypes::EarnExp) {
            EventManager::InvokeEvent(c.event, IntArgs(3));
        } else {
            EventManager::InvokeEvent(c.event);
        }
        EXPECT_EQ(Voices(), c.voices);
        // Twelve frames let the 0.05 s clips run out, so each case starts from 0 voices instead of
        // adding to the last one's count.
        Run(0.2f);
    }
}

TEST_F(AudioManagerTest, ADisabledManagerNoLongerAnswersTheBus) {
    // The bus is static and may hold handlers from elsewhere, so the count is taken before Build
    // and compared with that, not with 0.
    int othersListening = EventManager::HandlerCount(EventTypes::OnMenuMusic);
    Build(Settings());
    audio->Owner().SetActive(false);
    EventManager::InvokeEvent(EventTypes::OnMenuMusic);
    EventManager::InvokeEvent(EventTypes::CollectablePowerUp);
    EXPECT_EQ(Voices(), 0);
    EXPECT_EQ(EventManager::HandlerCount(EventTypes::OnMenuMusic), othersListening);
}
