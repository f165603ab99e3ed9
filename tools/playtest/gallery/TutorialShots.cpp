// The two tutorials in the gallery: a new player's first battle at its opening, at the first
// mushroom pick and at the finale, and the menu's guidance after it.
#include "playtest/gallery/Gallery.h"

#include "engine/platform/Host.h"

namespace playtest {

namespace {

constexpr const char* kAcceptButton = "Canvas/StartLoadingScreen/Terms/Body/Content/AcceptButton";
constexpr const char* kAfterBattleTutorial = R"({"TutorialCount":1,"AcceptTerm":true,"currentGold":500})";
constexpr float kMenuSettleSeconds = 3.0f;
constexpr glm::vec2 kStick{270.0f, 800.0f};
constexpr glm::vec2 kStickUp{0.0f, -80.0f};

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

void MenuGuide(Driver& driver) {
    driver.Preferences().SetString("SaveData", kAfterBattleTutorial);
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
    driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, 5.0f);
    driver.RunFor(kMenuSettleSeconds); // the start curtain has lifted
}

void MenuGuideKnowledge(Driver& driver) {
    MenuGuide(driver);
    driver.Tap({270.0f, 480.0f});
    driver.RunFor(0.5f);
}

} // namespace

void RegisterTutorialShots(Gallery& gallery) {
    gallery.Add({"tutorial-battle-start", FirstBattle, {}});
    gallery.Add({"tutorial-battle-pick", FirstPick, {}});
    gallery.Add({"tutorial-menu-level", MenuGuide, {}});
    gallery.Add({"tutorial-menu-knowledge", MenuGuideKnowledge, {}});
}

} // namespace playtest
