// The menu's screens in the gallery: the map tab, its second card and its heroes' parade flicked
// along, the settings and no-ads popups, and the heroes tab with its description popup, in both languages, on a 9:16
// and a 9:21 screen, as a returning player opens them.
#include "engine/scene/SceneObject.h"
#include "engine/ui/Carousel.h"
#include "engine/ui/RectTransform.h"
#include "interface/views/ButtonViewBase.h"
#include "menus/heroes/HeroePanelView.h"
#include "playtest/gallery/Gallery.h"

#include <string>

namespace playtest {

namespace {

constexpr int kWidth = 540;
constexpr int kTallHeight = 1260; // 9:21
constexpr const char* kSettingsButton = "Canvas/Menu/Tabs/Map/SettingsButton";
constexpr const char* kNoAdsButton = "Canvas/Menu/Tabs/Map/NoAdsButton";
constexpr const char* kScrollForward = "Canvas/Menu/Tabs/Map/Content/ScrollForward";
constexpr const char* kHeroesTab = "Canvas/Menu/BottomBar/Heroes";
constexpr const char* kSkinsPage = "Canvas/HeroDescription/Body/Content/SkinTab";
constexpr const char* kParade = "Canvas/Menu/Tabs/Map/Content/HeroParade";
constexpr float kMenuSeconds = 2.0f; // the start overlay has lifted

void OpenMenu(Driver& driver, int language) {
    BootCalendarSeen(driver, R"({"TutorialCount":2,"AcceptTerm":true,"currentLevel":1,)"
                             R"("currentEnergy":20,"currentGold":500,"currentDiamond":20,)"
                             R"("LanguageCount":)" +
                                 std::to_string(language) + "}");
    driver.RunFor(kMenuSeconds);
}

// The menu with the day's weekly reward, which greets a returning player, closed, and `path` tapped.
void TapOnMap(Driver& driver, int language, const char* path, float seconds) {
    OpenMenu(driver, language);
    if (engine::SceneObject* weekly = driver.Find("Canvas/WeeklyRewards"); weekly && weekly->ActiveInHierarchy()) {
        driver.TapObject("Canvas/WeeklyRewards/Body/Close");
        driver.RunFor(0.5f);
    }
    driver.TapObject(path);
    driver.RunFor(seconds);
}

// The parade under the land card flicked along from right to left a few times.
void FlickParade(Driver& driver, int language) {
    constexpr int kFlicks = 4;
    TapOnMap(driver, language, kParade, 0.3f);
    engine::SceneObject* parade = driver.Find(kParade);
    auto* rect = parade ? engine::ui::RectOf(*parade) : nullptr;
    if (!rect) return;
    const engine::ui::UiRect view = rect->ScreenRect();
    const glm::vec2 reach{view.Width() * 0.4f, 0.0f};
    for (int flick = 0; flick < kFlicks; ++flick) {
        driver.Drag(view.Center() + reach, view.Center() - reach, 0.2f, 0.1f);
        driver.RunFor(0.3f);
    }
    driver.RunFor(1.0f);
}

void OpenSettings(Driver& driver, int language) {
    TapOnMap(driver, language, kSettingsButton, 0.5f);
}

void OpenHeroes(Driver& driver, int language) {
    OpenMenu(driver, language);
    driver.TapObject(kHeroesTab);
    driver.RunFor(1.0f);
}

void TapMiddle(Driver& driver, engine::SceneObject* object) {
    if (object) driver.TapObject(*object);
}

// The information button of the page on show (the pages are copies of a hidden template of the same name).
void TapHeroInfo(Driver& driver) {
    auto* panel = driver.World().FindObjectOfType<rw::HeroePanelView>();
    engine::ui::Carousel* pages = panel ? panel->bigScrollRect.Get() : nullptr;
    engine::SceneObject* page = pages ? pages->PageObject(pages->CurrentPage()) : nullptr;
    TapMiddle(driver, page ? page->Find("Info") : nullptr);
}

// The first locked hero, turned to on the large carousel: its unlock offer in gold and diamonds.
void OpenLockedHero(Driver& driver, int language) {
    OpenHeroes(driver, language);
    auto* panel = driver.World().FindObjectOfType<rw::HeroePanelView>();
    engine::ui::Carousel* strip = panel ? panel->smallScrollRect.Get() : nullptr;
    for (int cell = 0; strip && cell < strip->PageCount(); ++cell) {
        engine::SceneObject* lock = strip->PageObject(cell)->Find("Lock");
        if (!lock || !lock->ActiveSelf()) continue;
        panel->bigScrollRect->SelectPage(cell);
        break;
    }
    driver.RunFor(1.5f);
}

void OpenHeroDescription(Driver& driver, int language) {
    OpenHeroes(driver, language);
    TapHeroInfo(driver);
    driver.RunFor(0.6f);
}

void OpenHeroSkins(Driver& driver, int language) {
    OpenHeroDescription(driver, language);
    driver.TapObject(kSkinsPage);
    driver.RunFor(0.5f);
}

// The second skin tapped in the popup and the popup closed: the model wears the costume on
// approval and the tab offers it for diamonds.
void PreviewSecondSkin(Driver& driver, int language) {
    OpenHeroSkins(driver, language);
    auto* panel = driver.World().FindObjectOfType<rw::HeroePanelView>();
    engine::SceneObject* cells = panel ? panel->skinContainer.Get() : nullptr;
    int shown = 0;
    for (size_t i = 0; cells && i < cells->ChildCount(); ++i) {
        engine::SceneObject& cell = *cells->Children()[i];
        if (!cell.ActiveSelf() || ++shown < 2) continue;
        driver.TapObject(cell);
        break;
    }
    driver.RunFor(0.5f);
    if (panel && panel->closeButton) driver.TapObject(panel->closeButton->Owner());
    driver.RunFor(0.8f);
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
            gallery.Add({"menu-map-parade" + suffix, [language](Driver& d) { FlickParade(d, language); }, options});
            gallery.Add(
                {"menu-settings" + suffix, [language](Driver& driver) { OpenSettings(driver, language); }, options});
            gallery.Add(
                {"menu-noads" + suffix, [language](Driver& d) { TapOnMap(d, language, kNoAdsButton, 0.5f); }, options});
            gallery.Add({"menu-map-second" + suffix,
                         [language](Driver& d) { TapOnMap(d, language, kScrollForward, 1.0f); }, options});
            gallery.Add({"menu-heroes" + suffix, [language](Driver& d) { OpenHeroes(d, language); }, options});
            gallery.Add(
                {"menu-heroes-locked" + suffix, [language](Driver& d) { OpenLockedHero(d, language); }, options});
            gallery.Add(
                {"menu-heroes-about" + suffix, [language](Driver& d) { OpenHeroDescription(d, language); }, options});
            gallery.Add({"menu-heroes-skins" + suffix, [language](Driver& d) { OpenHeroSkins(d, language); }, options});
            gallery.Add({"menu-heroes-skin-offer" + suffix, [language](Driver& d) { PreviewSecondSkin(d, language); },
                         options});
        }
    }
}

} // namespace playtest
