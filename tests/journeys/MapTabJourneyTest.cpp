// Journeys by touch through the map tab's own buttons: the carousel's arrows turn it and hide at its
// ends, the heroes' parade under the card never runs out under a flicking finger, the popups shrink
// away when closed, the removal of advertisements is bought from its popup
// and its button leaves for good, and the settings popup's music and sound switches silence their
// sounds across a restart.
#include "journeys/MenuJourney.h"

#include "content/scenes/HeroRoster.h"
#include "core/flow/GameManager.h"
#include "core/presentation/AudioManager.h"
#include "core/presentation/UIManager.h"
#include "engine/ui/Toggle.h"
#include "menus/frame/MenuPanelView.h"

#include <gtest/gtest.h>

namespace {

using namespace menujourney;

constexpr const char* kMap = "Canvas/Menu/Tabs/Map";
constexpr const char* kBack = "Canvas/Menu/Tabs/Map/Content/ScrollBack";
constexpr const char* kForward = "Canvas/Menu/Tabs/Map/Content/ScrollForward";
constexpr const char* kTitle = "Canvas/Menu/Tabs/Map/Content/MapTitle";
constexpr const char* kParade = "Canvas/Menu/Tabs/Map/Content/HeroParade";
constexpr const char* kParadeBand = "Canvas/Menu/Tabs/Map/Content/HeroParade/Band";
constexpr const char* kNoAdsButton = "Canvas/Menu/Tabs/Map/NoAdsButton";
constexpr const char* kNoAdsPopup = "Canvas/NoAdsPopup";
// The store's sheet hangs outside Canvas, so its path starts at a root of its own.
constexpr const char* kStoreBuy = "ServicesModal/StoreSheet/Buy";
constexpr const char* kMusicSwitch = "Canvas/SettingsPopup/Body/Content/Music/Switch";
constexpr const char* kSoundSwitch = "Canvas/SettingsPopup/Body/Content/Sound/Switch";
// Waited after a tap; it must outlast the popups' quarter-second close, because checks after Tap
// expect a closed popup to be gone already.
constexpr float kTurnSeconds = 1.0f;
constexpr float kMostOfTheClose = 0.2f; // of the popups' quarter-second close, past its first overshoot

// GoogleTest builds a fresh fixture for each test, so no test sees the driver, purchases or
// switches of another.
struct MapTabJourney : ::testing::Test {
    playtest::Driver driver;

    void SetUp() override {
        // Both sounds are turned on explicitly, because the switch journey starts by expecting its
        // two toggles on.
        rw::SaveRecord record = ReturningPlayer();
        record.MusicOn = record.SoundOn = true;
        BootWithRecord(driver, record);
        // A fatal failure in here makes GoogleTest skip the test body, so the journeys can rely on
        // standing in the menu.
        ReachMenu(driver);
    }
    // Runs after a failed assertion too, so errors logged during a journey are reported alongside
    // its own failures.
    void TearDown() override { ExpectNoErrors(driver); }

    // The assertion leaves only this helper: after a missed tap the test is marked failed but its
    // next lines still run. Tests that need the animation halfway call driver.TapObject instead,
    // since this waits a whole second.
    void Tap(const std::string& path) {
        ASSERT_TRUE(driver.TapObject(path.c_str())) << path;
        driver.RunFor(kTurnSeconds);
    }
    // Looked up on each call, so the same expression reads the current manager after
    // driver.Restart().
    rw::AudioManager& Audio() { return *rw::GameManager::Instance->AudioManager; }
    // The path must name an object that carries a Toggle.
    bool SwitchOn(const char* path) { return driver.Find(path)->GetComponent<engine::ui::Toggle>()->IsOn(); }
};

TEST_F(MapTabJourney, TheCarouselsArrowsTurnItOneCardAndHideAtItsEnds) {
    EXPECT_FALSE(Shown(driver, kBack));
    EXPECT_TRUE(Shown(driver, kForward));
    EXPECT_EQ(driver.LabelText(kTitle), "Meadow Isle");
    rw::MenuPanelView& host = *rw::GameManager::Instance->UIManager->MenuPanel;
    Tap(kForward);
    EXPECT_EQ(host.current, 1) << "the host counts the turns";
    EXPECT_EQ(driver.LabelText(kTitle), "Sun Dunes");
    EXPECT_TRUE(Shown(driver, kBack));
    EXPECT_FALSE(Shown(driver, kForward)) << "the last card";
    Tap(kBack);
    // The host's counter is no card index: one step back takes it from 1 to 0, which wraps to max,
    // while the title shows the first card again.
    EXPECT_EQ(host.current, host.max) << "counting down to 0 starts again from the top";
    EXPECT_EQ(driver.LabelText(kTitle), "Meadow Isle");
    EXPECT_FALSE(Shown(driver, kBack));
    EXPECT_TRUE(Shown(driver, kForward));
}

// Flicked along from right to left, the parade gains another round of every hero each time its end
// comes into view, so that the finger never reaches an end; the land card above stays where it is.
TEST_F(MapTabJourney, TheHeroesParadeNeverRunsOutUnderAFlickingFinger) {
    engine::SceneObject* band = driver.Find(kParadeBand);
    ASSERT_TRUE(band);
    // Fatal, because the next line reads the first round.
    ASSERT_EQ(band->ChildCount(), 1u) << "one round to begin with";
    const size_t heroes = band->Child(0).ChildCount();
    EXPECT_EQ(heroes, content::HeroUnlocks().size()) << "every hero marches";
    // The frame is measured, not the band, which moves under the finger; one measurement serves
    // all the flicks and the edge check at the end.
    const engine::ui::UiRect view = engine::ui::RectOf(*driver.Find(kParade))->ScreenRect();
    // Two fifths of the width to either side keeps both ends of the drag inside the parade: in a
    // frame 300 wide the finger goes from 120 right of the middle to 120 left of it.
    const glm::vec2 reach{view.Width() * 0.4f, 0.0f};
    constexpr int kFlicks = 12;
    for (int flick = 0; flick < kFlicks; ++flick) {
        driver.Drag(view.Center() + reach, view.Center() - reach, 0.2f, 0.1f);
        // Time for the band to settle and gain a round before the next flick.
        driver.RunFor(0.3f);
    }
    // The first round and at least two that joined; the exact number is left open.
    EXPECT_GE(band->ChildCount(), 3u) << "rounds joined as the end came into view";
    for (const auto& round : band->Children())
        EXPECT_EQ(round->ChildCount(), heroes);
    // Rounds are expected to join at the right, so the last child's right edge is where the parade
    // ends.
    const engine::ui::UiRect last = engine::ui::RectOf(*band->Children().back())->ScreenRect();
    EXPECT_GT(last.max.x, view.max.x) << "more of the parade waits beyond the right edge";
    EXPECT_EQ(driver.LabelText(kTitle), "Meadow Isle") << "the card above stays";
}

// Each popup of the tab shrinks away over a quarter of a second rather than vanishing.
TEST_F(MapTabJourney, ThePopupsOfTheTabShrinkAwayWhenClosed) {
    struct Case {
        const char *button, *popup;
    };
    for (Case c :
         {Case{"Canvas/Menu/Tabs/Map/MissionsButton", "Canvas/MissionsPopup"},
          Case{"Canvas/Menu/Tabs/Map/StatisticsButton", "Canvas/StatisticsPopup"},
          Case{"Canvas/Menu/Tabs/Map/SettingsButton", "Canvas/SettingsPopup"}, Case{kNoAdsButton, kNoAdsPopup}}) {
        // The full second lets the opening finish, so that the body's scale can be compared with
        // exactly 1 below.
        Tap(c.button);
        ASSERT_TRUE(Shown(driver, c.popup)) << c.popup;
        const std::string body = std::string(c.popup) + "/Body";
        EXPECT_FLOAT_EQ(driver.Find(body)->LocalScale().x, 1.0f) << c.popup;
        // Tapped without the fixture's wait, which would run past the whole close.
        ASSERT_TRUE(driver.TapObject((body + "/Close").c_str())) << c.popup;
        // At 0.2 of 0.25 seconds the popup must still be shown and its body already smaller than
        // full size; a popup hidden at once fails the first check, one that never shrinks fails
        // the second.
        driver.RunFor(kMostOfTheClose);
        EXPECT_TRUE(Shown(driver, c.popup)) << c.popup << " vanished at once";
        EXPECT_LT(driver.Find(body)->LocalScale().x, 1.0f) << c.popup;
        driver.RunFor(kTurnSeconds);
        EXPECT_FALSE(Shown(driver, c.popup)) << c.popup;
    }
}

TEST_F(MapTabJourney, TheRemovalOfAdvertisementsIsBoughtFromItsPopupAndItsButtonLeavesForGood) {
    // Backing out comes first, to show that opening and cancelling the popup grants nothing.
    Tap(kNoAdsButton);
    Tap(std::string(kNoAdsPopup) + "/Body/Content/Cancel");
    EXPECT_FALSE(Shown(driver, kNoAdsPopup));
    EXPECT_FALSE(rw::GameManager::Instance->noAds);

    Tap(kNoAdsButton);
    Tap(std::string(kNoAdsPopup) + "/Body/Content/Buy");
    // The popup's Buy merely asks; the purchase is confirmed on the store's sheet, which is tapped
    // next.
    EXPECT_FALSE(Shown(driver, kNoAdsPopup)) << "closed when the purchase is asked for";
    ASSERT_TRUE(driver.TapObject(kStoreBuy));
    driver.RunFor(kTurnSeconds);
    EXPECT_TRUE(rw::GameManager::Instance->noAds);
    EXPECT_FALSE(Shown(driver, kNoAdsButton));

    // After a restart the button can stay away only if the purchase was kept. Shown is false for a
    // hidden object and for an absent one, so either passes.
    driver.Restart();
    ReachMenu(driver);
    EXPECT_FALSE(Shown(driver, kNoAdsButton));
}

TEST_F(MapTabJourney, TheBattleButtonPutsTheHeroesPreviewCameraAwayAsTheRunStarts) {
    ASSERT_TRUE(driver.Find("RawCamera")->ActiveSelf());
    Tap(kBattleButton);
    EXPECT_FALSE(driver.Find("RawCamera")->ActiveSelf());
}

TEST_F(MapTabJourney, TheMusicAndSoundSwitchesSilenceTheirSoundsAcrossARestart) {
    Tap("Canvas/Menu/Tabs/Map/SettingsButton");
    EXPECT_TRUE(SwitchOn(kMusicSwitch));
    EXPECT_TRUE(SwitchOn(kSoundSwitch));
    Tap(kMusicSwitch);
    Tap(kSoundSwitch);
    EXPECT_FLOAT_EQ(Audio().musicSource->Volume(), 0.0f);
    EXPECT_FLOAT_EQ(Audio().soundEffectSource->Volume(), 0.0f);
    // The stored record is read as well as the live volumes, since silence now would not prove
    // that the choice was saved.
    EXPECT_FALSE(Stored(driver).MusicOn);
    EXPECT_FALSE(Stored(driver).SoundOn);

    driver.Restart();
    ReachMenu(driver);
    // Checked before the settings popup is opened, so the silence cannot come from the popup
    // applying its switches.
    EXPECT_FLOAT_EQ(Audio().musicSource->Volume(), 0.0f) << "the stored switch holds from the start";
    EXPECT_FLOAT_EQ(Audio().soundEffectSource->Volume(), 0.0f);
    Tap("Canvas/Menu/Tabs/Map/SettingsButton");
    EXPECT_FALSE(SwitchOn(kMusicSwitch));
    EXPECT_FALSE(SwitchOn(kSoundSwitch));
    Tap(kMusicSwitch);
    // Any audible volume will do, as this journey sets no level; the sound switch is left off.
    EXPECT_GT(Audio().musicSource->Volume(), 0.0f);
    EXPECT_TRUE(Stored(driver).MusicOn);
}

} // namespace
