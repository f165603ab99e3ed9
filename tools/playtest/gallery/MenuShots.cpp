// The menu's screens in the gallery: the map tab and the settings popup in both languages, on a
// 9:16 and a 9:21 screen, as a returning player opens them.
#include "playtest/gallery/Gallery.h"

#include "engine/scene/SceneObject.h"

#include <string>

namespace playtest {

namespace {

constexpr int kWidth = 540;
constexpr int kTallHeight = 1260; // 9:21
constexpr const char* kSettingsButton = "Canvas/Menu/Tabs/Map/SettingsButton";
constexpr float kMenuSeconds = 2.0f; // the start overlay has lifted

void OpenMenu(Driver& driver, int language) {
    driver.Preferences().SetString("SaveData", R"({"TutorialCount":2,"AcceptTerm":true,"currentLevel":1,)"
                                               R"("currentEnergy":20,"currentGold":500,"currentDiamond":20,)"
                                               R"("LanguageCount":)" +
                                                   std::to_string(language) + "}");
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
    driver.RunFor(kMenuSeconds);
}

void OpenSettings(Driver& driver, int language) {
    OpenMenu(driver, language);
    // The day's weekly reward greets a returning player; it is closed first.
    if (engine::SceneObject* weekly = driver.Find("Canvas/WeeklyRewards"); weekly && weekly->ActiveInHierarchy()) {
        driver.TapObject("Canvas/WeeklyRewards/Body/Close");
        driver.RunFor(0.5f);
    }
    driver.TapObject(kSettingsButton);
    driver.RunFor(0.5f);
}

} // namespace

void RegisterMenuShots(Gallery& gallery) {
    const char* languages[] = {"en", "tr"};
    for (int language = 0; language < 2; ++language) {
        for (bool tall : {false, true}) {
            DriverOptions options;
            if (tall) options.viewHeight = kTallHeight;
            options.viewWidth = kWidth;
            std::string suffix = std::string("-") + languages[language] + (tall ? "-tall" : "");
            gallery.Add({"menu-map" + suffix, [language](Driver& driver) { OpenMenu(driver, language); }, options});
            gallery.Add(
                {"menu-settings" + suffix, [language](Driver& driver) { OpenSettings(driver, language); }, options});
        }
    }
}

} // namespace playtest
