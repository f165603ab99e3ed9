// The Gold Drav event map in the gallery: the start court with its door, the first pick, the door dissolving
// after the tenth pick, the squad in the arena as the count-in runs, and the end screen after a fight.
#include "playtest/gallery/Gallery.h"

#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"

#include <string>

namespace playtest {

namespace {

constexpr const char* kReturningPlayer = R"({"TutorialCount":2,"AcceptTerm":true,"currentLevel":1,"currentEnergy":20})";
constexpr const char* kCardPick = "Canvas/GamePanel/Body/CardPick";
constexpr const char* kCards = "Canvas/GamePanel/Body/CardPick/Body/Content/Cards/Card";
constexpr int kPicks = 10;
constexpr float kOfferSeconds = 4.0f;
constexpr glm::vec2 kStick{270.0f, 800.0f};
constexpr glm::vec2 kStickUp{0.0f, -90.0f};
constexpr float kWalkInSeconds = 8.0f;  // from the court through the door and on into the arena
constexpr float kCountInSeconds = 3.0f; // until the spawner starts
constexpr float kFightSeconds = 20.0f;  // standing to fight and gathering their gold

bool Shown(Driver& driver, const std::string& path) {
    engine::SceneObject* object = driver.Find(path);
    return object && object->ActiveInHierarchy();
}

void LoadEventMap(Driver& driver) {
    driver.Preferences().SetString("SaveData", kReturningPlayer);
    driver.Preferences().Save();
    driver.Kill();
    driver.Boot();
    driver.RunUntil([&] { return driver.SceneName() == "GAME"; }, 5.0f);
    driver.World().LoadScene("EVENT_MAP");
    driver.RunUntil([&] { return driver.SceneName() == "EVENT_MAP"; }, 5.0f);
    driver.RunFor(0.2f); // the court and its door, before the first offer opens
}

void EnterEventMap(Driver& driver) {
    LoadEventMap(driver);
    driver.RunFor(1.0f); // the first offer has scaled in
}

// The first card shown in each offer, until the door opens.
void TakeTenPicks(Driver& driver) {
    for (int pick = 0; pick < kPicks; ++pick) {
        if (!driver.RunUntil([&] { return Shown(driver, kCardPick); }, kOfferSeconds)) return;
        driver.RunFor(0.6f);
        for (int slot = 0; slot < 3; ++slot)
            if (driver.TapObject(kCards + std::to_string(slot))) break;
        driver.RunUntil([&] { return !Shown(driver, kCardPick); }, kOfferSeconds);
    }
}

void DoorOpening(Driver& driver) {
    EnterEventMap(driver);
    TakeTenPicks(driver);
    driver.RunFor(2.0f); // half dissolved
}

void Arena(Driver& driver) {
    EnterEventMap(driver);
    TakeTenPicks(driver);
    driver.RunFor(6.0f);                                          // the door is gone and the camera has swung aside
    driver.Drag(kStick, kStick + kStickUp, 0.3f, kWalkInSeconds); // through the door and on past the gates
    driver.RunFor(1.0f);                                          // the gates are shut and the count-in runs
}

// The arena fought for a while, the squad standing to fight the horde and gathering its gold, until
// the run ends: the end screen over the arena with the time fought and the gold collected.
void ArenaEnd(Driver& driver) {
    Arena(driver);
    driver.RunFor(kCountInSeconds + kFightSeconds);
    rw::EventManager::InvokeEvent(rw::EventTypes::Lose);
    driver.RunFor(0.6f);
}

} // namespace

void RegisterEventMapShots(Gallery& gallery) {
    gallery.Add({"eventmap-court", LoadEventMap, {}});
    gallery.Add({"eventmap-first-pick", EnterEventMap, {}});
    gallery.Add({"eventmap-door", DoorOpening, {}});
    gallery.Add({"eventmap-arena", Arena, {}});
    gallery.Add({"eventmap-end", ArenaEnd, {}});
}

} // namespace playtest
