// The menu's reward and progression screens in the gallery, in the real game scene: the knowledge
// tab partway through the track, the upgrade tab with some levels bought, the reward fly-in of a finished run before
// and during its flight, and the last-run popup, in English and Turkish on a 9:16 and a 9:21 screen.
#include "playtest/gallery/Gallery.h"

#include "engine/scene/SceneObject.h"

#include <string>

namespace playtest {

namespace {

constexpr int kTallHeight = 1260; // 9:21 at the gallery's width of 540
constexpr float kMenuSeconds = 2.0f;
constexpr const char* kCollect = "Canvas/RewardPile/Collect";

bool Shown(Driver& driver, const char* path) {
    engine::SceneObject* object = driver.Find(path);
    return object && object->ActiveInHierarchy();
}

// A returning player's record, with `extra` members added to it, and the game booted on it.
void BootOn(Driver& driver, int language, const std::string& extra) {
    driver.Preferences().SetString("SaveData", R"({"TutorialCount":2,"AcceptTerm":true,"currentEnergy":20,)"
                                               R"("currentGold":500,"currentDiamond":20,"LanguageCount":)" +
                                                   std::to_string(language) + "," + extra + "}");
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
    driver.RunFor(kMenuSeconds);
}

void CloseWeekly(Driver& driver) {
    if (!Shown(driver, "Canvas/WeeklyRewards")) return;
    driver.TapObject("Canvas/WeeklyRewards/Body/Close");
    driver.RunFor(0.5f);
}

void Knowledge(Driver& driver, int language) {
    BootOn(driver, language, R"("currentLevel":4,"currentExp":120,"earnedGifts":[true,true],"level":1,"expRate":0.5)");
    CloseWeekly(driver);
    driver.TapObject("Canvas/Menu/BottomBar/Knowledge");
    driver.RunFor(3.0f);
}

// Three levels gained since the last look: the fill has not reached their gifts yet, which wait
// to be claimed.
void KnowledgeToClaim(Driver& driver, int language) {
    BootOn(driver, language, R"("currentLevel":4,"currentExp":20,"earnedGifts":[true],"level":0,"expRate":0.2)");
    CloseWeekly(driver);
    driver.TapObject("Canvas/Menu/BottomBar/Knowledge");
    driver.RunFor(0.3f);
}

void UpgradeTab(Driver& driver, int language) {
    BootOn(driver, language, R"("currentLevel":3,"Levels":[2,1,0,3])");
    CloseWeekly(driver);
    driver.TapObject("Canvas/Menu/BottomBar/Upgrade");
    driver.RunFor(1.5f);
}

void Payout(Driver& driver, int language) {
    BootOn(driver, language, R"("currentLevel":2,"killValue":2500,"WaveCount":3)");
}

void Flight(Driver& driver, int language) {
    Payout(driver, language);
    driver.TapObject(kCollect);
    driver.RunFor(0.7f);
}

void LastRun(Driver& driver, int language) {
    Payout(driver, language);
    for (int tap = 0; tap < 2; ++tap) {
        driver.TapObject(kCollect);
        driver.RunFor(0.3f);
    }
    driver.RunFor(kMenuSeconds);
    CloseWeekly(driver);
    driver.TapObject("Canvas/Menu/Tabs/Map/LastRunButton");
    driver.RunFor(1.2f);
}

} // namespace

void RegisterRewardShots(Gallery& gallery) {
    for (int language : {0, 1}) {
        for (bool tall : {false, true}) {
            DriverOptions options;
            if (tall) options.viewHeight = kTallHeight;
            const std::string suffix = std::string(language == 0 ? "-en" : "-tr") + (tall ? "-921" : "");
            gallery.Add({"menu-knowledge" + suffix, [language](Driver& d) { Knowledge(d, language); }, options});
            gallery.Add({"menu-knowledge-to-claim" + suffix, [language](Driver& d) { KnowledgeToClaim(d, language); },
                         options});
            gallery.Add({"menu-upgrade-tab" + suffix, [language](Driver& d) { UpgradeTab(d, language); }, options});
            gallery.Add({"menu-reward-pile" + suffix, [language](Driver& d) { Payout(d, language); }, options});
            gallery.Add({"menu-reward-flight" + suffix, [language](Driver& d) { Flight(d, language); }, options});
            gallery.Add({"menu-last-run" + suffix, [language](Driver& d) { LastRun(d, language); }, options});
        }
    }
}

} // namespace playtest
