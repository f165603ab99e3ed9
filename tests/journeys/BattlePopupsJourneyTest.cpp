// The battle's own popups, opened and left by touch in a real run: the pause popup and the skills
// list each close again, also by a quick double tap on their cross, and the pause popup's way home
// leads to the menu.
#include "playtest/autoplay/AutoPlayer.h"

#include "engine/scene/SceneObject.h"

#include <gtest/gtest.h>
#include <string>

namespace {

constexpr float kFightSeconds = 8.0f; // into the first chapter
constexpr float kSettleSeconds = 1.5f;

struct Fighting {
    Fighting() : reader(driver) {
        playtest::PlayerProfile(playtest::PlayerProfile::Kind::New).Store(driver);
        playtest::AutoPlayer(driver, {}).PlayFor(kFightSeconds);
    }
    bool Tap(std::string_view suffix, int taps = 1) {
        std::optional<engine::ui::UiElement> control = reader.Control(suffix);
        if (!control) return false;
        // A quick double tap: each touch a frame long, the second one on whatever the first uncovered.
        for (int i = 0; i < taps; ++i) {
            driver.PointerDown(control->screenRect.Center());
            driver.Step();
            driver.PointerUp(control->screenRect.Center());
            driver.Step();
        }
        driver.RunFor(kSettleSeconds);
        return true;
    }
    bool Shown(std::string_view popup) {
        engine::SceneObject* object = driver.Find(std::string("Canvas/GamePanel/Body/") + std::string(popup));
        return object && object->ActiveInHierarchy();
    }

    playtest::Driver driver;
    playtest::ScreenReader reader;
};

TEST(BattlePopupsJourney, EachPopupClosesByItsButtons) {
    struct Case {
        const char* opener;
        const char* popup;
        const char* closer;
        int taps;
    };
    // A double tap on a cross closes its popup too: nothing under the cross opens it again.
    const Case cases[] = {
        {"TopBar/Body/Pause", "Pause", "Pause/Body/Content/Resume", 1},
        {"TopBar/Body/Pause", "Pause", "Pause/Body/Close", 1},
        {"Body/InventoryButton", "Inventory", "Inventory/Body/Close", 1},
        {"TopBar/Body/Pause", "Pause", "Pause/Body/Close", 2},
        {"Body/InventoryButton", "Inventory", "Inventory/Body/Close", 2},
    };
    for (const Case& c : cases) {
        Fighting run;
        ASSERT_EQ(run.reader.Current(), playtest::Screen::Fighting) << c.closer;
        ASSERT_TRUE(run.Tap(c.opener)) << c.opener;
        ASSERT_TRUE(run.Shown(c.popup)) << c.opener;
        ASSERT_TRUE(run.Tap(c.closer, c.taps)) << c.closer;
        EXPECT_FALSE(run.Shown(c.popup)) << c.closer << ", " << c.taps << " tap(s)";
        EXPECT_EQ(run.driver.Errors(), 0) << c.closer;
    }
}

TEST(BattlePopupsJourney, HomeInThePausePopupLeadsToTheMenu) {
    Fighting run;
    ASSERT_TRUE(run.Tap("TopBar/Body/Pause"));
    ASSERT_TRUE(run.Tap("Pause/Body/Content/Home"));
    EXPECT_TRUE(run.driver.RunUntil(
        [&] {
            return run.reader.Current() == playtest::Screen::MenuPopup ||
                   run.reader.Current() == playtest::Screen::Menu;
        },
        5.0f));
    EXPECT_EQ(run.driver.Errors(), 0);
}

} // namespace
