// The shop in the gallery: each of its areas as its top-bar shortcut shows it, the confirmation
// popup, a chest cooling down, the advertisement card and the store's purchase sheet, the skins' row
// turned by two swipes and an owned skin, in both languages on a 9:16 and a 9:21 screen.
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "playtest/gallery/Gallery.h"

#include <string>

namespace playtest {

namespace {

constexpr int kWidth = 540;
constexpr int kTallHeight = 1260; // 9:21
constexpr float kMenuSeconds = 2.0f;
constexpr float kSettleSeconds = 1.0f;
constexpr const char* kExchangeSwap = "Canvas/Menu/Tabs/Shop/Content/List/Content/Exchange/Offer0/Swap";
constexpr const char* kSilverAd = "Canvas/Menu/Tabs/Shop/Content/List/Content/Chests/low_chest/Ad";
constexpr const char* kShopView = "Canvas/Menu/Tabs/Shop/Content/List";
constexpr const char* kSkinRow = "Canvas/Menu/Tabs/Shop/Content/List/Content/Skins/View";
constexpr const char* kSkinBar = "Canvas/Menu/Tabs/Shop/Content/List/Content/Skins/PageBar";
constexpr const char* kSkinBuy = "Canvas/Menu/Tabs/Shop/Content/List/Content/Skins/View/Pages/MushroomFrost/Buy";
constexpr const char* kGoldPackBuy = "Canvas/Menu/Tabs/Shop/Content/List/Content/Packs/gold_pack/Buy";
constexpr const char* kSurePay = "Canvas/ShopSurePanel/Body/Content/Pay";

void OpenMenu(Driver& driver, int language) {
    driver.Preferences().SetString("SaveData", R"({"TutorialCount":2,"AcceptTerm":true,"currentLevel":1,)"
                                               R"("currentEnergy":20,"currentGold":2500,"currentDiamond":120,)"
                                               R"("LanguageCount":)" +
                                                   std::to_string(language) + "}");
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
    driver.RunFor(kMenuSeconds);
    if (driver.TapObject("Canvas/WeeklyRewards/Body/Close")) driver.RunFor(kSettleSeconds);
}

void Tap(Driver& driver, const std::string& path) {
    driver.TapObject(path);
    driver.RunFor(kSettleSeconds);
}

engine::ui::UiRect ScreenRectOf(Driver& driver, const char* path) {
    engine::SceneObject* object = driver.Find(path);
    auto* rect = object ? engine::ui::RectOf(*object) : nullptr;
    return rect ? rect->ScreenRect() : engine::ui::UiRect{};
}

// The shop's column dragged up by a finger until the skins' row, which closes it, stands in view.
void ToSkins(Driver& d) {
    constexpr int kMostDrags = 12;
    Tap(d, "Canvas/Menu/TopBar/GoldShortcut");
    for (int drag = 0; drag < kMostDrags; ++drag) {
        const engine::ui::UiRect view = ScreenRectOf(d, kShopView);
        if (ScreenRectOf(d, kSkinBar).max.y <= view.max.y) break;
        const glm::vec2 from = view.Center() + glm::vec2(0.0f, view.Height() * 0.3f);
        d.Drag(from, from - glm::vec2(0.0f, view.Height() * 0.4f), 0.3f, 0.2f);
        d.RunFor(0.5f);
    }
}

// A finger's swipe from right to left across the skins' row: the next hero's page.
void SwipeSkins(Driver& d) {
    const engine::ui::UiRect row = ScreenRectOf(d, kSkinRow);
    const glm::vec2 reach{row.Width() * 0.2f, 0.0f};
    d.Drag(row.Center() + reach, row.Center() - reach, 0.25f);
    d.RunFor(kSettleSeconds);
}

struct Scene {
    const char* name;
    void (*stage)(Driver&);
};

const Scene kScenes[] = {
    {"chests", [](Driver& d) { Tap(d, "Canvas/Menu/BottomBar/Shop"); }},
    {"packs", [](Driver& d) { Tap(d, "Canvas/Menu/TopBar/DiamondShortcut"); }},
    {"energy", [](Driver& d) { Tap(d, "Canvas/Menu/TopBar/EnergyShortcut"); }},
    {"exchange", [](Driver& d) { Tap(d, "Canvas/Menu/TopBar/GoldShortcut"); }},
    {"confirm",
     [](Driver& d) {
         Tap(d, "Canvas/Menu/TopBar/GoldShortcut");
         Tap(d, kExchangeSwap);
     }},
    {"chest-cooling",
     [](Driver& d) {
         Tap(d, "Canvas/Menu/BottomBar/Shop");
         Tap(d, kSilverAd);
         d.RunFor(3.5f);
         Tap(d, "ServicesModal/AdCard/Close");
         d.RunFor(2.0f); // past the reward's fly-in
         Tap(d, "Canvas/Menu/BottomBar/Map");
     }},
    {"chest-cooling-cell",
     [](Driver& d) {
         Tap(d, "Canvas/Menu/BottomBar/Shop");
         Tap(d, kSilverAd);
         d.RunFor(3.5f);
         Tap(d, "ServicesModal/AdCard/Close");
         d.RunFor(2.0f);
         d.AdvanceClock(75); // part of the cool-down has run
         d.RunFor(0.5f);
     }},
    {"advert",
     [](Driver& d) {
         Tap(d, "Canvas/Menu/BottomBar/Shop");
         Tap(d, kSilverAd); // the card stays up, counting down
     }},
    {"store-sheet",
     [](Driver& d) {
         Tap(d, "Canvas/Menu/TopBar/DiamondShortcut");
         Tap(d, kGoldPackBuy);
         if (d.TapObject(kSurePay)) d.RunFor(kSettleSeconds); // a paid pack asks first
     }},
    {"skins-turned",
     [](Driver& d) {
         ToSkins(d);
         SwipeSkins(d);
         SwipeSkins(d);
     }},
    {"skin-owned",
     [](Driver& d) {
         ToSkins(d);
         Tap(d, kSkinBuy);
         Tap(d, "Canvas/ShopSurePanel/Body/Content/Pay");
     }},
};

} // namespace

void RegisterShopShots(Gallery& gallery) {
    const char* languages[] = {"en", "tr"};
    for (int language = 0; language < 2; ++language)
        for (bool tall : {false, true}) {
            DriverOptions options;
            options.viewWidth = kWidth;
            if (tall) options.viewHeight = kTallHeight;
            const std::string suffix = std::string("-") + languages[language] + (tall ? "-tall" : "");
            for (const Scene& scene : kScenes)
                gallery.Add({std::string("shop-") + scene.name + suffix,
                             [language, stage = scene.stage](Driver& driver) {
                                 OpenMenu(driver, language);
                                 stage(driver);
                             },
                             options});
        }
}

} // namespace playtest
