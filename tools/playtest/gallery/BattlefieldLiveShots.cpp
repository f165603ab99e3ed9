// The boss abilities and the lands' traps as a player meets them in the game scene: a revived run
// booted straight into a chapter, a squad in the circle, and the moment each ulti shows its warm-red
// warning or each trap strikes near the squad.
#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/traps/IceRainController.h"
#include "battlefield/traps/SandStormController.h"
#include "battlefield/traps/ShipTrapController.h"
#include "battlefield/traps/TentacleController.h"
#include "battlefield/traps/TurretController.h"
#include "characters/enemies/BossControllers.h"
#include "characters/heroes/PlayerController.h"
#include "characters/squad/CircleAreaController.h"
#include "characters/squad/SquadManager.h"
#include "core/events/EventManager.h"
#include "core/events/PoolTypeArgs.h"
#include "core/flow/GameManager.h"
#include "engine/render/VirtualCamera.h"
#include "playtest/driver/RevivedRun.h"
#include "playtest/gallery/Gallery.h"

#include <string>
#include <vector>

namespace playtest {

namespace {

using rw::MapType;
using rw::ObjectType;

struct BossAbilityShot {
    const char* name;
    int chapter;
    MapType land; // each boss on a land of its own, so that its warnings are seen on all five
    ObjectType boss;
    size_t ulti; // index into the boss's ultis
    float into;  // seconds into the ulti: its warning on show or its blow landing
};

struct LandShot {
    const char* name;
    MapType land;
    float seconds;     // of play before the shot: the trap has moved in and struck
    glm::vec3 squadAt; // where the circle stands, so that the trap is in view
    bool walkToTrap;   // the squad keeps beside a trap that roams the field
};

// The roaming trap of the scene, if any.
engine::SceneObject* RoamingTrap(engine::World& world) {
    if (auto* rain = world.FindObjectOfType<rw::IceRainController>()) return &rain->Owner();
    if (auto* storm = world.FindObjectOfType<rw::SandStormController>()) return &storm->Owner();
    return nullptr;
}

// A returning player's revived run on `land` at `chapter`, going on at once, with a squad of three.
rw::GameManager* RevivedRun(Driver& driver, int chapter, MapType land) {
    rw::GameManager* game = BootIntoRevivedRun(driver, chapter, land);
    if (!game) return nullptr;
    for (ObjectType hero : {ObjectType::Mushroom, ObjectType::Archer, ObjectType::Mushroom})
        rw::EventManager::InvokeEvent(rw::EventTypes::CreatePlayer, rw::PoolTypeArgs(hero));
    return game;
}

// The heroes stand through the shot and spare the field, so that no level-up offer covers it.
void HoldTheSquad(rw::GameManager& game) {
    KeepHeroesStanding(game, true);
}

rw::BossControllers* FindBoss(rw::GameManager& game, ObjectType kind) {
    for (auto& enemy : game.EnemyManager->enemies)
        if (enemy && enemy->Owner().ActiveSelf() && enemy->GetObjectType() == kind && enemy->isSpawned)
            return enemy->Owner().GetComponent<rw::BossControllers>();
    return nullptr;
}

constexpr glm::vec3 kBossAhead{0.0f, 0.0f, 9.0f}; // from the circle, up the screen

// The battle view turned on the middle between the squad and the boss, so that the boss stands
// clear of the top bar and its warning, between the two, is in the frame.
void FrameSquadAndBoss(rw::GameManager& game, const rw::BossControllers& boss) {
    engine::VirtualCamera* camera = engine::VirtualCamera::Highest();
    if (!camera || !camera->follow) return;
    glm::vec3 between = (boss.Owner().Position() - game.SquadManager->CircleAreaController->Owner().Position()) * 0.5f;
    camera->followOffset += glm::vec3(between.x, 0.0f, between.z);
}

void ShowBossAbility(Driver& driver, const BossAbilityShot& shot) {
    rw::GameManager* game = RevivedRun(driver, shot.chapter, shot.land);
    if (!game) return;
    rw::BossControllers* boss = nullptr;
    driver.RunUntil(
        [&] {
            HoldTheSquad(*game);
            return (boss = FindBoss(*game, shot.boss)) != nullptr;
        },
        10.0f);
    if (!boss) return;
    driver.RunFor(1.5f); // the boss walks up to the squad
    // It stands a few steps ahead of the squad, facing it, as it does when it has come in reach.
    engine::SceneObject& circle = game->SquadManager->CircleAreaController->Owner();
    boss->Owner().SetPosition(circle.Position() + kBossAhead);
    boss->Owner().SetEulerAngles({0.0f, 180.0f, 0.0f});
    FrameSquadAndBoss(*game, *boss);
    // Every ulti opens below its health threshold; this one is drawn now.
    boss->ReceiveDamage(boss->maxHeath * 0.7f, rw::AttackType::Default, 0.0f, 0, false);
    boss->CanChangeAnimation();
    boss->isAttacking = true;
    boss->UseUlti(boss->ulties.at(shot.ulti));
    for (float t = 0.0f; t < shot.into; t += driver.World().Time().deltaTime) {
        HoldTheSquad(*game);
        driver.Step();
    }
}

void ShowLand(Driver& driver, const LandShot& shot) {
    rw::GameManager* game = RevivedRun(driver, 1, shot.land);
    if (!game) return;
    engine::SceneObject& circle = game->SquadManager->CircleAreaController->Owner();
    circle.SetPosition(shot.squadAt);
    for (float t = 0.0f; t < shot.seconds; t += driver.World().Time().deltaTime) {
        HoldTheSquad(*game);
        if (engine::SceneObject* trap = shot.walkToTrap ? RoamingTrap(driver.World()) : nullptr) {
            glm::vec3 at = trap->Position() + glm::vec3(0.0f, 0.0f, -4.0f); // the trap just ahead of the squad
            circle.SetPosition({at.x, 0.0f, at.z});
        }
        driver.Step();
    }
}

} // namespace

void RegisterBattlefieldLiveShots(Gallery& gallery) {
    static const std::vector<BossAbilityShot> abilities = {
        {"boss-skeleton-summon", 3, MapType::Green, ObjectType::SkeletonBoss, 0, 0.5f},
        {"boss-skeleton-slam", 3, MapType::Green, ObjectType::SkeletonBoss, 1, 0.8f},
        {"boss-skeleton-rock", 3, MapType::Green, ObjectType::SkeletonBoss, 2, 1.2f},
        {"boss-skeleton-charge", 3, MapType::Green, ObjectType::SkeletonBoss, 3, 1.2f},
        {"boss-eye-fan", 7, MapType::Blue, ObjectType::Eye, 0, 1.0f},
        {"boss-eye-spiral", 7, MapType::Blue, ObjectType::Eye, 1, 0.9f},
        {"boss-eye-laser", 7, MapType::Blue, ObjectType::Eye, 2, 1.0f},
        {"boss-spider-brood", 11, MapType::Purple, ObjectType::Spider, 0, 1.2f},
        {"boss-spider-pounce", 11, MapType::Purple, ObjectType::Spider, 1, 1.0f},
        {"boss-spider-stomp", 11, MapType::Purple, ObjectType::Spider, 2, 0.8f},
        {"boss-eyedemon-fan", 15, MapType::Red, ObjectType::EyeDemon, 0, 1.0f},
        {"boss-eyedemon-rage", 15, MapType::Red, ObjectType::EyeDemon, 1, 0.3f},
        {"boss-eyedemon-charge", 15, MapType::Red, ObjectType::EyeDemon, 2, 1.2f},
        {"boss-eyedemon-laser", 15, MapType::Red, ObjectType::EyeDemon, 3, 1.0f},
        {"boss-abomination-lob", 19, MapType::Yellow, ObjectType::Abdomination, 0, 0.8f},
        {"boss-abomination-rain", 19, MapType::Yellow, ObjectType::Abdomination, 1, 1.1f},
    };
    for (const BossAbilityShot& shot : abilities)
        gallery.Add({shot.name, [&shot](Driver& driver) { ShowBossAbility(driver, shot); }, {}});
    static const std::vector<LandShot> lands = {
        {"land-green-ship", MapType::Green, 6.0f, {30.0f, 0.0f, 30.0f}, false},
        {"land-yellow-sandstorm", MapType::Yellow, 6.0f, {0.0f, 0.0f, 0.0f}, true},
        {"land-blue-icerain", MapType::Blue, 6.0f, {0.0f, 0.0f, 0.0f}, true},
        {"land-purple-tentacle", MapType::Purple, 6.0f, {0.0f, 0.0f, 0.0f}, false},
        {"land-red-turret", MapType::Red, 6.0f, {0.0f, 0.0f, 0.0f}, false},
    };
    for (const LandShot& shot : lands)
        gallery.Add({shot.name, [&shot](Driver& driver) { ShowLand(driver, shot); }, {}});
}

} // namespace playtest
