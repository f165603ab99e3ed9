// Every tab and popup of the menu, reached by touch in both languages on a 9:16 and a 9:21 screen:
// each control shown is a finger's width at least, and every label shown fits its rectangle.
#include "content/ui/Theme.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/Label.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Slider.h"
#include "journeys/MenuJourney.h"
#include "menus/heroes/HeroePanelView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace menujourney;

// Walks the whole menu by touch for one pairing of language and screen height, and measures what
// is shown after each step. SetUp boots from a prepared save and reaches the menu; Visit then taps
// object paths in order, lets the game run and hands over to ExpectReadable. That check scans the
// whole world, so whatever else is still active beside the new screen is measured too. The walk is
// one chain in which a popup is closed by the first tap of the next visit, so visits cannot be
// reordered or dropped alone.
constexpr int kWidth = 540;
constexpr int kTallHeight = 1260; // 9:21
constexpr float kOpenSeconds = 1.0f;
constexpr float kRowsGrownSeconds = 4.0f; // the upgrade rows grow in one after another

struct Shape {
    // Written into the save's LanguageCount before the boot; the test names call 0 English and 1
    // Turkish.
    int language;
    int height;
};

class MenuScreensJourney : public ::testing::TestWithParam<Shape> {
protected:
    MenuScreensJourney() : driver(Options()) {}

    // Static because it runs in the initialiser list, before the driver exists; GetParam is static
    // as well and already set by then.
    static playtest::DriverOptions Options() {
        playtest::DriverOptions options;
        options.viewWidth = kWidth;
        options.viewHeight = GetParam().height;
        return options;
    }

    void SetUp() override {
        rw::SaveRecord record = ReturningPlayer();
        record.LanguageCount = GetParam().language;
        record.currentGold = 2500;
        record.currentDiamond = 120;
        BootWithRecord(driver, record);
        ReachMenu(driver);
    }

    // Taps each path in turn, as a finger reaches the screen, then checks what shows.
    void Visit(const std::string& screen, const std::vector<std::string>& taps, float seconds = kOpenSeconds) {
        for (const std::string& path : taps) {
            // A failed tap leaves Visit at once, so the screen that never opened is not measured
            // under its name.
            ASSERT_TRUE(driver.TapObject(path)) << screen << ": " << path;
            driver.RunFor(seconds);
        }
        ExpectReadable(screen);
    }

    void ExpectReadable(const std::string& screen) {
        for (engine::ui::Selectable* control : driver.World().FindObjectsOfType<engine::ui::Selectable>()) {
            // Closed popups and hidden templates stay in the world as inactive objects, so they
            // are passed over; sliders are exempt from the size rule.
            if (!control->Owner().ActiveInHierarchy() || dynamic_cast<engine::ui::Slider*>(control)) continue;
            const glm::vec2 size = engine::ui::RectOf(control->Owner())->Size();
            // The shorter side decides: a control of 200 by 40 is judged by its 40. The small
            // tolerance absorbs float rounding in the layout.
            EXPECT_GE(std::min(size.x, size.y), rw::kit::Theme::kMinTouch - 0.01f)
                << screen << ": " << control->Owner().Name();
        }
        for (engine::ui::Label* label : driver.World().FindObjectsOfType<engine::ui::Label>()) {
            if (!label->Owner().ActiveInHierarchy()) continue;
            EXPECT_TRUE(label->Layout().fits) << screen << ": " << label->Owner().Name() << " '" << label->text << "'";
        }
    }

    playtest::Driver driver;
};

TEST_P(MenuScreensJourney, EveryTabAndPopupIsReadableAndWithinAFingersReach) {
    constexpr const char* kMap = "Canvas/Menu/BottomBar/Map";
    ExpectReadable("map");
    Visit("weekly", {"Canvas/Menu/Tabs/Map/WeeklyRewardsButton"});
    Visit("missions", {"Canvas/WeeklyRewards/Body/Close", "Canvas/Menu/Tabs/Map/MissionsButton"});
    Visit("statistics", {"Canvas/MissionsPopup/Body/Close", "Canvas/Menu/Tabs/Map/StatisticsButton"});
    Visit("settings", {"Canvas/StatisticsPopup/Body/Close", "Canvas/Menu/Tabs/Map/SettingsButton"});
    Visit("no-ads", {"Canvas/SettingsPopup/Body/Close", "Canvas/Menu/Tabs/Map/NoAdsButton"});
    Visit("heroes", {"Canvas/NoAdsPopup/Body/Close", "Canvas/Menu/BottomBar/Heroes"});
    // The information button of the hero on show (the pages are copies of a hidden template).
    auto* heroes = driver.World().FindObjectOfType<rw::HeroePanelView>();
    ASSERT_TRUE(heroes && heroes->bigScrollRect);
    // The carousel is asked for its current page, so the tap lands on the copy being shown and not
    // on another page's button of the same name.
    engine::SceneObject* page = heroes->bigScrollRect->PageObject(heroes->bigScrollRect->CurrentPage());
    ASSERT_TRUE(page && page->Find("Info"));
    ASSERT_TRUE(driver.TapObject(*page->Find("Info")));
    driver.RunFor(kOpenSeconds);
    ExpectReadable("hero description");
    // The skin tab lies inside the description opened just above, which therefore stays open until
    // the shop's visit closes it.
    Visit("hero skins", {"Canvas/HeroDescription/Body/Content/SkinTab"});
    Visit("shop", {"Canvas/HeroDescription/Body/Close", "Canvas/Menu/BottomBar/Shop"});
    Visit("shop's end", {"Canvas/Menu/TopBar/GoldShortcut"});
    // Measured after one second, rows still growing could come out smaller than their final size.
    Visit("upgrades", {"Canvas/Menu/BottomBar/Upgrade"}, kRowsGrownSeconds);
    Visit("knowledge", {"Canvas/Menu/BottomBar/Knowledge"});
    Visit("map again", {kMap});
    ExpectNoErrors(driver);
}

INSTANTIATE_TEST_SUITE_P(BothLanguagesBothShapes, MenuScreensJourney,
                         ::testing::Values(Shape{0, 960}, Shape{1, 960}, Shape{0, kTallHeight}, Shape{1, kTallHeight}),
                         [](const ::testing::TestParamInfo<Shape>& info) {
                             // Gives names such as English or TurkishTall; they must differ from
                             // one another, as the test framework refuses duplicates.
                             return std::string(info.param.language == 0 ? "English" : "Turkish") +
                                    (info.param.height == kTallHeight ? "Tall" : "");
                         });

} // namespace
