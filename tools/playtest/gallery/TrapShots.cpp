// The five map traps and the box's pick-ups as the battle camera sees them: each trap on a patch of
// its own land with a squad of three in reach, and the crate beside its four power-ups and a landing mark.
#include "battlefield/traps/ShipTrapController.h"
#include "battlefield/traps/TrapTuning.h"
#include "content/characters/CharacterPool.h"
#include "content/characters/MageTemplates.h"
#include "content/characters/ShooterTemplates.h"
#include "content/maps/LandEdge.h"
#include "content/maps/LandGround.h"
#include "content/maps/TrapLooks.h"
#include "engine/animation/Animator.h"
#include "engine/data/TuningLoader.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "playtest/gallery/Gallery.h"
#include "playtest/gallery/HeroStage.h"

#include <algorithm>
#include <string>
#include <vector>

namespace playtest {

namespace {

using engine::SceneObject;

constexpr float kGroundSize = 100.0f; // metres across, past every edge of the view
// The ship sails the water beyond the meadow's edge, as in a run: the shot stands at the shore of a
// field of the run's size, with the squad on the beach and the ship on its lane.
constexpr float kFieldHalfSize = 40.0f; // metres, the run's field
constexpr glm::vec3 kShore{36.0f, 0.0f, 0.0f};

struct TrapShot {
    const char* name;
    rw::MapType land;
    glm::vec3 scale;   // the trap's size as a chapter sets it
    const char* state; // the clip to show, if any
};

void Stage(engine::World& world, rw::MapType land, glm::vec3 cameraAt, glm::vec3 lookAt = {0, 0.5f, 0},
           float groundSize = kGroundSize) {
    // A scene of its own: the boot screen's terms would cover the sheet.
    world.RegisterScene("TrapShowcase", [](engine::Scene&) {});
    world.LoadSceneNow("TrapShowcase");
    SceneObject& camera = world.CreateObject("Camera");
    camera.SetPosition(cameraAt);
    camera.LookAt(lookAt);
    camera.AddComponent<engine::Camera>().fieldOfView = 45.0f;
    content::maps::DressGround(world.CreateObject("Ground"), land, groundSize); // the land's own ground
}

// The squad in the trap's reach: an archer, a fire mage and a mushroom, as a run brings them.
void Heroes(engine::World& world, SceneObject& shelf, std::initializer_list<glm::vec3> places) {
    const rw::CharacterTuning tuning = rw::CharacterTuning::Load();
    std::vector<rw::ObjectPool::Pool> entries = rw::shooterHeroPoolEntries(shelf, tuning);
    for (auto builds : {rw::mageHeroPoolEntries(shelf, tuning), rw::characterPoolEntries(shelf, tuning)})
        entries.insert(entries.end(), builds.begin(), builds.end());
    const rw::ObjectType kinds[] = {rw::ObjectType::Archer, rw::ObjectType::FireMage, rw::ObjectType::Mushroom};
    SceneObject& squad = world.CreateObject("Squad");
    size_t next = 0;
    for (glm::vec3 at : places) {
        const rw::ObjectType kind = kinds[next++ % std::size(kinds)];
        auto found = std::ranges::find_if(entries, [kind](const auto& e) { return e.Type == kind; });
        if (found != entries.end() && found->Template) placeFigure(world, squad, *found->Template, at, "Movement");
    }
}

void PlayAll(SceneObject& root) {
    for (auto* effect : root.GetComponentsInChildren<engine::ParticleSystem>(true))
        effect->Play(false);
}

void ShowTrap(Driver& driver, const TrapShot& shot) {
    engine::World& world = driver.World();
    const bool ship = shot.land == rw::MapType::Green;
    const glm::vec3 origin = ship ? kShore : glm::vec3(0.0f);
    if (ship)
        Stage(world, shot.land, kShore + glm::vec3(-1, 19, -18), kShore + glm::vec3(8, 0, 1), 2.0f * kFieldHalfSize);
    else
        Stage(world, shot.land, {-9, 13, -11});
    const auto tuning = engine::TuningLoader().Load<rw::TrapTuning>("Traps.json");
    SceneObject& shelf = world.CreateObject("Shelf");
    shelf.SetActive(false);
    SceneObject& trap = world.Instantiate(content::maps::BuildTrapTemplate(world, shelf, shot.land, tuning));
    trap.SetParent(nullptr, false);
    trap.SetLocalScale(shot.scale);
    if (ship) {
        content::maps::DressEdge(world.CreateObject("Edge"), shot.land, kFieldHalfSize);
        trap.SetPosition({rw::ShipTrapController::kLane, rw::ShipTrapController::kWaterHeight, 3.0f});
    }
    trap.SetActive(true);
    PlayAll(trap);
    if (auto* animator = trap.GetComponent<engine::Animator>(); animator && shot.state)
        animator->Play(shot.state, 0.45f);
    // Spread across the view, not lined up along it.
    Heroes(
        world, shelf,
        {origin + glm::vec3(2.0f, 0, -2.0f), origin + glm::vec3(3.4f, 0, -3.3f), origin + glm::vec3(1.8f, 0, -3.6f)});
    if (ship) {
        SceneObject& mark = world.Instantiate(*content::maps::BuildPickupTemplates(world, shelf, tuning).back().object);
        mark.SetParent(nullptr, false);
        mark.SetEulerAngles({90, 0, 0});
        mark.SetPosition(origin + glm::vec3(2.0f, 0.1f, -2.0f));
        mark.SetActive(true);
        PlayAll(mark);
    }
    driver.RunFor(0.6f);
}

void ShowPickups(Driver& driver) {
    engine::World& world = driver.World();
    Stage(world, rw::MapType::Green, {0, 9, -10});
    const auto tuning = engine::TuningLoader().Load<rw::TrapTuning>("Traps.json");
    SceneObject& shelf = world.CreateObject("Shelf");
    shelf.SetActive(false);
    auto rows = content::maps::BuildPickupTemplates(world, shelf, tuning);
    int slot = 0;
    for (const auto& row : rows) {
        const float x = -2.0f + 2.0f * static_cast<float>(slot % 3), z = slot < 3 ? -1.0f : 2.0f;
        ++slot;
        SceneObject& copy = world.Instantiate(*row.object);
        copy.SetParent(nullptr, false);
        copy.SetPosition({x, row.type == rw::ObjectType::CircleIndicator ? 0.05f : 0.0f, z});
        if (row.type == rw::ObjectType::CircleIndicator) {
            copy.SetEulerAngles({90, 0, 0});
            copy.SetLocalScale(0.4f);
        }
        copy.SetActive(true);
    }
    driver.RunFor(0.3f);
}

} // namespace

void RegisterTrapShots(Gallery& gallery) {
    static const TrapShot shots[] = {
        {"trap-green-ship", rw::MapType::Green, glm::vec3(1), nullptr},
        {"trap-yellow-sandstorm", rw::MapType::Yellow, glm::vec3(4), nullptr},
        {"trap-blue-icerain", rw::MapType::Blue, glm::vec3(8, 1, 8), nullptr},
        {"trap-purple-tentacle", rw::MapType::Purple, glm::vec3(1), "Attack"},
        {"trap-red-turret", rw::MapType::Red, glm::vec3(1), "LaserWeapon"},
    };
    for (const TrapShot& shot : shots)
        gallery.Add({shot.name, [&shot](Driver& driver) { ShowTrap(driver, shot); }, {}});
    gallery.Add({"pickups-box-powerups", ShowPickups, {}});
}

} // namespace playtest
