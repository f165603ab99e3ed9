// The shop in the gallery: each of its areas as its top-bar shortcut shows it, the confirmation
// popup, a chest cooling down and an owned skin, in both languages on a 9:16 and a 9:21 screen.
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
constexpr const char* kSkinBuy = "Canvas/Menu/Tabs/Shop/Content/List/Content/Skins/MushroomFrost/Buy";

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
    {"skin-owned",
     [](Driver& d) {
         Tap(d, "Canvas/Menu/TopBar/GoldShortcut");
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
