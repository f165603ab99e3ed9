// The ultimates of the shooting and support heroes and of the mushroom, each caught in a real run
// of the game scene a moment after it starts: the Archer's volley, the crossbow's fan, the Soldier's
// drones, Zeus's nova, the Healer's heal, the Drummer's and GrawlyCoat's buffs, the mushroom's spin.
#include "characters/heroes/PlayerController.h"
#include "characters/heroes/SoldierController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "engine/data/Reflect.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/gallery/HeroStage.h"

#include <algorithm>
#include <string>

namespace playtest {

namespace {

using rw::ObjectType;

constexpr glm::vec2 kMiddleCard{270.0f, 470.0f}; // view pixels of the card pick's middle card
constexpr int kMerge = 3;                        // three picks make the Big form, which lasts the wait
constexpr float kMostWaitSeconds = 40.0f;
constexpr float kStepSeconds = 0.25f;

struct UltimateShot {
    ObjectType kind;
    const char* name;
    float intoUltimateSeconds; // how long after the start the effect shows best
};

const UltimateShot kShots[] = {
    {ObjectType::Archer, "hero-ulti-archer-volley", 0.45f},
    {ObjectType::CrossbowMan, "hero-ulti-crossbow-fan", 0.3f},
    {ObjectType::Soldier, "hero-ulti-soldier-drones", 0.6f},
    {ObjectType::Zeus, "hero-ulti-zeus-nova", 0.15f},
    {ObjectType::Healer, "hero-ulti-healer-heal", 0.6f},
    {ObjectType::Drummer, "hero-ulti-drummer-beat", 0.6f},
    {ObjectType::GrawlyCoat, "hero-ulti-grawlycoat-roar", 0.6f},
    {ObjectType::Mushroom, "hero-ulti-mushroom-spin", 0.5f},
};

rw::GameManager* Game() {
    return rw::GameManager::Instance.Get();
}
bool Running() {
    return Game() && Game()->IsGameStart();
}

rw::PlayerController* Member(ObjectType kind) {
    for (const auto& member : Game()->SquadManager->Players)
        if (member && rw::SquadManager::KindOf(*member) == kind) return member.Get();
    return nullptr;
}

// Whether the ultimate shows now: the Soldier's drones fly without the flag, and Zeus's instant
// nova shows as its charge starting over.
bool UltimateOn(const rw::PlayerController& hero, float& charge) {
    if (const auto* soldier = dynamic_cast<const rw::SoldierController*>(&hero))
        return std::any_of(soldier->Drones.begin(), soldier->Drones.end(),
                           [](const auto& d) { return d.Drone && d.Drone->ActiveSelf(); });
    if (rw::SquadManager::KindOf(hero) == ObjectType::ZeusBig) {
        const bool restarted = hero.timerValue < charge;
        charge = hero.timerValue;
        return restarted;
    }
    return hero.isUltiActive;
}

void CatchUltimate(Driver& driver, const UltimateShot& shot) {
    returningPlayersRun(driver);
    for (int i = 0; i < kMerge; ++i)
        rw::EventManager::InvokeEvent(rw::EventTypes::CreatePlayer, rw::PoolTypeArgs(shot.kind));
    driver.Step();
    const auto big = *engine::EnumFromName<ObjectType>(std::string(engine::EnumName(shot.kind)) + "Big");
    rw::PlayerController* hero = Member(big);
    if (!hero) return;
    float charge = hero->timerValue;
    bool on = false;
    for (float t = 0.0f; t < kMostWaitSeconds && !on && hero->IsAlive(); t += kStepSeconds) {
        if (!Running()) driver.Tap(kMiddleCard); // a level-up offer: take a card and go on
        on = driver.RunUntil([&] { return UltimateOn(*hero, charge); }, kStepSeconds);
    }
    driver.RunFor(shot.intoUltimateSeconds);
}

} // namespace

void RegisterUltimateShots(Gallery& gallery) {
    for (const UltimateShot& shot : kShots)
        gallery.Add({shot.name, [shot](Driver& driver) { CatchUltimate(driver, shot); }, {}});
}

} // namespace playtest
