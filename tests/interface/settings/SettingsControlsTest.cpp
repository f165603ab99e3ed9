// The settings controls: a volume moved once is announced and stored once however often the popup
// was opened; switches and language choices take the current setting, and only switching a
// language on chooses it.
#include "core/support/CoreFixture.h"

#include "core/events/IntArgs.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "engine/ui/Canvas.h"
#include "interface/settings/LanguageToggleView.h"
#include "interface/settings/SettingsMusicSliderView.h"
#include "interface/settings/SettingsVibrationToggle.h"

namespace {

using rw::EventManager;
using rw::EventTypes;

// Sets a stored or current setting, initializes a control as an opening of the popup would, and
// then moves the control to see what is announced. Settings come from two places: the volume from
// the preferences, vibration and language from the UIManager that SetUp links to the GameManager.
// Each case sets its value before the view's Initialize, because that is when the control takes it
// over.
struct SettingsControlsTest : coretest::CoreFixture {
    rw::UIManager* ui = nullptr;

    void SetUp() override {
        CoreFixture::SetUp();
        BootRecord();
        engine::SceneObject& managers = world->CreateObject("Managers");
        auto& game = managers.AddComponent<rw::GameManager>();
        ui = &managers.AddComponent<rw::UIManager>();
        game.UIManager = *ui;
    }
    engine::SceneObject& Control(const std::string& name) {
        engine::SceneObject& object = world->CreateObject(name);
        object.AddComponent<engine::ui::RectTransform>();
        return object;
    }
};

TEST_F(SettingsControlsTest, VolumeMovedOnceIsAnnouncedAndStoredOnceAfterManyOpenings) {
    preferences.SetFloat("MusicVolume", 0.8f);
    engine::SceneObject& object = Control("Music");
    auto& slider = object.AddComponent<engine::ui::Slider>();
    auto& view = object.AddComponent<rw::SettingsMusicSliderView>();
    events->Watch({EventTypes::ChangeMusicVolume});
    // Initializing the view three times exposes listeners that pile up: if each opening added one,
    // the single move below would be announced three times.
    for (int opening = 0; opening < 3; ++opening)
        view.Initialize();
    EXPECT_FLOAT_EQ(slider.Value(), 0.8f);
    EXPECT_EQ(events->Count("ChangeMusicVolume"), 0) << "showing the stored volume is no change";
    // One move from 0.8 to 0.25 must both raise the event once and write the new value to the
    // preferences.
    slider.SetValue(0.25f);
    EXPECT_EQ(events->Count("ChangeMusicVolume"), 1);
    EXPECT_FLOAT_EQ(preferences.GetFloat("MusicVolume", 0.0f), 0.25f);
}

TEST_F(SettingsControlsTest, UnstoredVolumeShowsHalf) {
    engine::SceneObject& object = Control("Music");
    auto& slider = object.AddComponent<engine::ui::Slider>();
    object.AddComponent<rw::SettingsMusicSliderView>().Initialize();
    // Nothing stores a MusicVolume in this case, so the slider falls back to 0.5.
    EXPECT_FLOAT_EQ(slider.Value(), 0.5f);
}

TEST_F(SettingsControlsTest, VibrationSwitchTakesTheSettingAndAnnouncesEachChangeOnce) {
    ui->VibrationOn = true;
    engine::SceneObject& object = Control("Vibration");
    auto& toggle = object.AddComponent<engine::ui::Toggle>();
    auto& view = object.AddComponent<rw::SettingsVibrationToggle>();
    events->Watch({EventTypes::ChangeVibrationOn});
    view.Initialize();
    // Unlike the volume, the vibration state is announced at the first opening. The second opening
    // must add nothing, so the count goes from 1 to 2 only when the switch is turned off.
    view.Initialize();
    EXPECT_TRUE(toggle.IsOn());
    EXPECT_EQ(events->Count("ChangeVibrationOn"), 1) << "the stored state, once, not once per opening";
    toggle.SetIsOn(false);
    EXPECT_EQ(events->Count("ChangeVibrationOn"), 2);
}

TEST_F(SettingsControlsTest, LanguageChoicesMarkTheCurrentAndSwitchingOnChooses) {
    // LanguageCount acts here as the number of the chosen language, not as a total: with 1, toggle
    // 1 is on and toggle 0 is off.
    ui->LanguageCount = 1;
    std::vector<engine::ui::Toggle*> toggles;
    std::vector<rw::LanguageToggleView*> views;
    for (int k = 0; k < 2; ++k) {
        engine::SceneObject& object = Control("Language" + std::to_string(k));
        toggles.push_back(&object.AddComponent<engine::ui::Toggle>());
        views.push_back(&object.AddComponent<rw::LanguageToggleView>());
        views.back()->languageNumber = k;
        views.back()->Initialize();
    }
    EXPECT_FALSE(toggles[0]->IsOn());
    EXPECT_TRUE(toggles[1]->IsOn());
    // Watching starts after both views are initialized, so only the two changes below can be
    // recorded.
    events->Watch({EventTypes::ChangeLanguage});
    // Switching language 1 off must record no number; switching language 0 on then records the 0.
    toggles[1]->SetIsOn(false);
    toggles[0]->SetIsOn(true);
    EXPECT_EQ(events->ints, std::vector<int>{0}) << "only switching on chooses";
}

} // namespace
