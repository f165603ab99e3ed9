// The battle at its busiest, as a store page would show it: a squad of five fighting a chapter's
// horde on each land, with hits, numbers, orbs on the ground and the squad under a power buff. The
// heroes stand (the shot is of the fight, not of a loss) but strike for real.
#include "battlefield/pickups/Collectible.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "core/pool/ObjectPool.h"
#include "playtest/driver/RevivedRun.h"
#include "playtest/gallery/Gallery.h"

#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>
#include <vector>

namespace playtest {

namespace {

using rw::MapType;
using rw::ObjectType;

constexpr float kFightSeconds = 18.0f; // the horde has closed in and the field is strewn with orbs
constexpr float kBuffedSeconds = 0.6f; // the buff's embers have risen

struct HordeShot {
    const char* name;
    MapType land;
    int chapter;
};

void ShowHorde(Driver& driver, const HordeShot& shot) {
    rw::GameManager* game = BootIntoRevivedRun(driver, shot.chapter, shot.land);
    if (!game) return;
    for (ObjectType hero :
         {ObjectType::Archer, ObjectType::Drummer, ObjectType::Tank, ObjectType::FireMage, ObjectType::Mushroom})
        rw::EventManager::InvokeEvent(rw::EventTypes::CreatePlayer, rw::PoolTypeArgs(hero));
    FightOn(driver, *game, kFightSeconds);
    // The Drummer's beat: the whole squad's power buff, as its ultimate gives it.
    for (auto& hero : game->SquadManager->Players)
        if (hero) hero->DamageBuff();
    FightOn(driver, *game, kBuffedSeconds);
}

// The orbs a wave leaves just beyond the squad's reach, close up: each dropped where an enemy
// fell, as its death drops it, and left lying a moment.
void ShowOrbs(Driver& driver) {
    constexpr int kOrbs = 9;
    constexpr float kRingBeyond = 3.5f; // metres past the circle's edge, out of the pick-up radius
    rw::GameManager* game = BootIntoRevivedRun(driver, 1, MapType::Green);
    if (!game || !game->ObjectPool) return;
    rw::EventManager::InvokeEvent(rw::EventTypes::CreatePlayer, rw::PoolTypeArgs(ObjectType::Archer));
    KeepHeroesStanding(*game, true);
    rw::CircleAreaController& circle = *game->SquadManager->CircleAreaController;
    glm::vec3 middle = circle.Owner().Position();
    for (int i = 0; i < kOrbs; ++i) {
        float angle = glm::two_pi<float>() * static_cast<float>(i) / kOrbs;
        float reach = circle.radius + kRingBeyond * (0.6f + 0.4f * static_cast<float>(i % 3));
        glm::vec3 at = middle + glm::vec3(std::sin(angle), 0.0f, std::cos(angle)) * reach;
        engine::SceneObject* orb = game->ObjectPool->SpawnFromPool(ObjectType::Collectible, at, glm::vec3(0.0f));
        if (auto* collectible = orb ? orb->GetComponent<rw::Collectible>() : nullptr) collectible->Initialize();
    }
    driver.RunFor(0.4f);
}

} // namespace

void RegisterHordeShots(Gallery& gallery) {
    static const std::vector<HordeShot> shots = {
        {"horde-meadow", MapType::Green, 4},  {"horde-desert", MapType::Yellow, 6}, {"horde-ice", MapType::Blue, 8},
        {"horde-swamp", MapType::Purple, 10}, {"horde-lava", MapType::Red, 12},
    };
    for (const HordeShot& shot : shots)
        gallery.Add({shot.name, [&shot](Driver& d) { ShowHorde(d, shot); }, {}});
    gallery.Add({"horde-orbs", ShowOrbs, {}});
}

} // namespace playtest
