// The two tutorials in the gallery: a new player's first battle at its opening, at the first and
// the third mushroom pick, at the portal and on the loading bar, and the menu's guidance after it.
#include "playtest/gallery/Gallery.h"

#include "engine/platform/Host.h"
#include "interface/tutorial/TutorialManager.h"
#include "playtest/driver/TutorialPlayer.h"

namespace playtest {

namespace {

constexpr const char* kAcceptButton = "Canvas/StartLoadingScreen/Terms/Body/Content/AcceptButton";
constexpr const char* kAfterBattleTutorial = R"({"TutorialCount":1,"AcceptTerm":true,"currentGold":500})";
constexpr const char* kAfterBattleTutorialTurkish =
    R"({"TutorialCount":1,"AcceptTerm":true,"currentGold":500,"LanguageCount":1})";
constexpr float kMenuSettleSeconds = 3.0f;
constexpr glm::vec2 kStick{270.0f, 800.0f};
constexpr glm::vec2 kStickUp{0.0f, -80.0f};
constexpr float kTutorialSeconds = 240.0f;
constexpr int kThirdPickStep = 13;
constexpr int kFinaleStep = 18;
constexpr float kKnowledgeScreenSeconds = 4.5f; // the guide's four seconds on the knowledge screen

// A first start: the terms accepted, then the battle tutorial's opening hint and hand.
void FirstBattle(Driver& driver) {
    driver.RunFor(1.0f);
    driver.TapObject(kAcceptButton);
    driver.RunUntil([&] { return driver.SceneName() == "TUTORIAL"; }, 5.0f);
    driver.RunFor(0.5f);
}

// The stick held up into the first enemies, then let go until the first pick opens.
void FirstPick(Driver& driver) {
    FirstBattle(driver);
    driver.Drag(kStick, kStick + kStickUp, 0.3f, 2.0f);
    driver.Drag(kStick, kStick + kStickUp, 0.3f, 0.5f);
    driver.RunFor(20.0f);
}

// Played by touch up to a step of the battle tutorial.
void PlayToStep(Driver& driver, int step) {
    FirstBattle(driver);
    TutorialPlayer player(driver);
    player.PlayUntil([&] { return player.Step() >= step; }, kTutorialSeconds);
}

// The third pick, open while the fight goes on.
void ThirdPick(Driver& driver) {
    PlayToStep(driver, kThirdPickStep);
    driver.RunFor(0.8f);
}

// The merged mushroom and the archer jumping into the portal.
void Finale(Driver& driver) {
    PlayToStep(driver, kFinaleStep);
    driver.RunFor(1.6f);
}

void LoadingBar(Driver& driver) {
    PlayToStep(driver, kFinaleStep);
    driver.RunFor(3.5f);
}

void MenuGuideIn(Driver& driver, const char* record) {
    driver.Preferences().SetString("SaveData", record);
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
    driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, 5.0f);
    driver.RunFor(kMenuSettleSeconds); // the start curtain has lifted
}

void MenuGuide(Driver& driver) {
    MenuGuideIn(driver, kAfterBattleTutorial);
}

void MenuGuideTurkish(Driver& driver) {
    MenuGuideIn(driver, kAfterBattleTutorialTurkish);
}

void MenuGuideKnowledge(Driver& driver) {
    MenuGuide(driver);
    driver.Tap({270.0f, 480.0f});
    driver.RunFor(0.5f);
}

// The knowledge screen's four seconds over, the guide points at the upgrades.
void MenuGuideUpgrade(Driver& driver) {
    MenuGuideKnowledge(driver);
    driver.TapObject("Canvas/KnowledgeDark/Button");
    driver.RunFor(kKnowledgeScreenSeconds);
}

void MenuGuidePurchase(Driver& driver) {
    MenuGuideUpgrade(driver);
    driver.TapObject("Canvas/UpgradeDark/Button");
    driver.RunFor(0.5f);
}

} // namespace

void RegisterTutorialShots(Gallery& gallery) {
    gallery.Add({"tutorial-battle-start", FirstBattle, {}});
    gallery.Add({"tutorial-battle-pick", FirstPick, {}});
    gallery.Add({"tutorial-battle-third-pick", ThirdPick, {}});
    gallery.Add({"tutorial-battle-finale", Finale, {}});
    gallery.Add({"tutorial-battle-loading", LoadingBar, {}});
    gallery.Add({"tutorial-menu-level", MenuGuide, {}});
    gallery.Add({"tutorial-menu-level-tr", MenuGuideTurkish, {}});
    gallery.Add({"tutorial-menu-knowledge", MenuGuideKnowledge, {}});
    gallery.Add({"tutorial-menu-upgrade", MenuGuideUpgrade, {}});
    gallery.Add({"tutorial-menu-purchase", MenuGuidePurchase, {}});
}

} // namespace playtest
