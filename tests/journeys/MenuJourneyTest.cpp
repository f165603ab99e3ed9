// Journeys through the menu by touch: the language and the volumes chosen in the settings popup
// survive a restart, and a hero earned in the menu stays unlocked after one.
#include "journeys/MenuJourney.h"
#include "core/flow/GameManager.h"
#include "core/presentation/UIManager.h"
#include "core/save/SaveRecord.h"
#include "engine/data/Json.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Toggle.h"
#include "playtest/driver/Driver.h"

#include <gtest/gtest.h>

namespace {

using namespace menujourney;

constexpr const char* kSettingsButton = "Canvas/Menu/Tabs/Map/SettingsButton";

// Boots a player who has played both tutorials and accepted the terms, with sound and music on.
void BootReturningPlayer(playtest::Driver& driver) {
    rw::SaveRecord record = ReturningPlayer();
    record.MusicOn = record.SoundOn = record.VibrationOn = true;
    BootWithRecord(driver, record);
}

// Taps a point of a slider at `fraction` of its width.
void TapSlider(playtest::Driver& driver, const char* path, float fraction) {
    // The assertion returns from this helper alone; the calling test goes on, marked as failed.
    engine::SceneObject* object = driver.Find(path);
    ASSERT_NE(object, nullptr) << path;
    engine::ui::UiRect box = engine::ui::RectOf(*object)->ScreenRect();
    // A slider that starts at x 100 and is 200 wide is tapped at x 140 for a fraction of 0.2,
    // halfway up its height.
    driver.Tap({box.min.x + box.Width() * fraction, box.Center().y});
    driver.Step();
}

TEST(MenuJourney, LanguageAndVolumesChosenInTheSettingsSurviveARestart) {
    playtest::Driver driver;
    BootReturningPlayer(driver);
    ReachMenu(driver);
    ASSERT_TRUE(driver.TapObject(kSettingsButton));
    // The popup needs a moment to open before its parts are tapped.
    driver.RunFor(0.5f);
    ASSERT_TRUE(driver.TapObject("Canvas/SettingsPopup/Body/Content/Language/Turkish"));
    driver.Step();
    // The two fractions lie far apart, so music and sound stored in each other's place would fail
    // the checks after the restart.
    TapSlider(driver, "Canvas/SettingsPopup/Body/Content/Music/Slider", 0.2f);
    TapSlider(driver, "Canvas/SettingsPopup/Body/Content/Sound/Slider", 0.9f);
    // The label changes within the open popup, which shows that the language applies without a
    // restart.
    EXPECT_EQ(driver.LabelText("Canvas/SettingsPopup/Body/Content/Music/Label"), "Müzik");
    driver.Restart();
    ReachMenu(driver);
    // Read before the settings are opened again: the menu itself must come up in the stored
    // language.
    EXPECT_EQ(driver.LabelText("Canvas/Menu/Tabs/Map/Title"), "Harita");
    ASSERT_TRUE(driver.TapObject(kSettingsButton));
    driver.RunFor(0.5f);
    // Both sliders are looked up after the restart, so their values come from the newly booted
    // game.
    auto* music = driver.Find("Canvas/SettingsPopup/Body/Content/Music/Slider")->GetComponent<engine::ui::Slider>();
    auto* sound = driver.Find("Canvas/SettingsPopup/Body/Content/Sound/Slider")->GetComponent<engine::ui::Slider>();
    // The tolerance accepts 0.15 to 0.25 here and 0.85 to 0.95 for the sound, as a tap need not
    // land on the exact value.
    EXPECT_NEAR(music->Value(), 0.2f, 0.05f);
    EXPECT_NEAR(sound->Value(), 0.9f, 0.05f);
    EXPECT_TRUE(
        driver.Find("Canvas/SettingsPopup/Body/Content/Language/Turkish")->GetComponent<engine::ui::Toggle>()->IsOn());
    // Turkish on is not enough; the other language must have been switched off with it.
    EXPECT_FALSE(
        driver.Find("Canvas/SettingsPopup/Body/Content/Language/English")->GetComponent<engine::ui::Toggle>()->IsOn());
    EXPECT_EQ(driver.Errors(), 0) << (driver.ErrorLines().empty() ? "" : driver.ErrorLines().front());
}

TEST(MenuJourney, GivingUpASavedRunPaysItsGoldOnceHoweverOftenTapped) {
    playtest::Driver driver;
    driver.Boot();
    // The record is written by hand here rather than through BootWithRecord, because the Saved
    // flag has to be in place before the same boot; both are saved before the game is killed.
    rw::SaveRecord record = ReturningPlayer(0);
    record.currentGold = 100;
    record.killValue = 250; // a tenth of the kills is paid in gold
    record.WaveCount = 2;
    driver.Preferences().SetString("SaveData", engine::ToJson(record));
    driver.Preferences().SetInt("Saved", 1);
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
    ReachMenu(driver);
    constexpr const char* kGiveUp = "Canvas/ContinuePanel/Body/Content/CancelButton";
    ASSERT_TRUE(driver.TapObject(kGiveUp));
    // No time runs between the two taps, so the first must put the button out of reach at once,
    // before any payout has finished.
    EXPECT_FALSE(driver.TapObject(kGiveUp)) << "the panel is gone after the first tap";
    driver.RunFor(3.0f);
    rw::SaveRecord stored = engine::FromJson<rw::SaveRecord>(driver.Preferences().GetString("SaveData", ""));
    // 100 gold plus a tenth of 250 kills gives 125; a second payment would make it 150.
    EXPECT_EQ(stored.currentGold, 125);
    // The fallback is 1, so a missing flag fails as well: giving up must leave an explicit 0.
    EXPECT_EQ(driver.Preferences().GetInt("Saved", 1), 0);
    EXPECT_EQ(driver.Errors(), 0) << (driver.ErrorLines().empty() ? "" : driver.ErrorLines().front());
}

} // namespace
