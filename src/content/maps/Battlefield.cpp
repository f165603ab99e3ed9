// The battlefield's managers, tuning and map layout: part anchors in the four quarters, prop points
// along the lanes between them and round the border, a clear centre for the squad's start.
#include "content/maps/Battlefield.h"

#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/enemies/EnemySpawnSettings.h"
#include "battlefield/maps/LandSettings.h"
#include "battlefield/maps/MapGenerator.h"
#include "battlefield/pickups/CollectableManager.h"
#include "battlefield/waves/WaveManager.h"
#include "content/maps/Lands.h"
#include "content/maps/MapPieces.h"
#include "content/maps/PortalRoom.h"
#include "content/maps/TrapLooks.h"
#include "core/flow/GameManager.h"
#include "engine/data/TuningLoader.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/World.h"

#include <string>

namespace content::maps {
namespace {

constexpr float kAnchorOffset = 22.0f; // units from the centre along x and z
constexpr float kPointStep = 6.0f;     // units between prop points
constexpr float kPointReach = 38.0f;   // prop points stay this far inside the field
constexpr float kClearCentre = 10.0f;  // units round the squad's start kept free of props
constexpr float kClearAnchor = 11.5f;  // units round a part's anchor left to the part
constexpr int kFreeEvery = 3;          // every third point never takes a prop, so boxes always find room

bool NearAnchor(glm::vec2 p) {
    for (float x : {-kAnchorOffset, kAnchorOffset})
        for (float z : {-kAnchorOffset, kAnchorOffset})
            if (glm::distance(p, glm::vec2(x, z)) < kClearAnchor) return true;
    return false;
}

// A grid of prop points over the field, leaving the centre and the parts' room free.
void AddPoints(rw::MapGenerator& generator, engine::World& world, engine::SceneObject& parent) {
    for (float x = -kPointReach; x <= kPointReach + 0.01f; x += kPointStep)
        for (float z = -kPointReach; z <= kPointReach + 0.01f; z += kPointStep) {
            glm::vec2 p(x, z);
            if (glm::length(p) < kClearCentre || NearAnchor(p)) continue;
            rw::Point point;
            point.SpawnTransform =
                Marker(world, parent, "Point" + std::to_string(generator.points.size()), {x, 0.0f, z});
            point.CanSpawnEnv = generator.points.size() % kFreeEvery != 0;
            generator.points.push_back(point);
        }
}

void AddAnchors(rw::MapGenerator& generator, engine::World& world, engine::SceneObject& parent) {
    for (float x : {-kAnchorOffset, kAnchorOffset})
        for (float z : {-kAnchorOffset, kAnchorOffset})
            generator.SpawnPoints.push_back({Marker(world, parent, "PartAnchor", {x, 0.0f, z}), {}});
}

void ApplySpawnSettings(rw::EnemyManager& enemies, const rw::EnemySpawnSettings& settings) {
    enemies.Max = settings.Max;
    enemies.minDistanceToOrigin = settings.MinDistanceToOrigin;
    enemies.SpawnPosition = {settings.MinX, settings.MaxX, settings.MinZ, settings.MaxZ};
}

rw::MapGenerator& BuildMapGenerator(engine::World& world, const rw::LandSettings& settings,
                                    const rw::TrapTuning& traps) {
    engine::SceneObject& root = world.CreateObject("MapGenerator");
    auto& generator = root.AddComponent<rw::MapGenerator>();
    engine::SceneObject& shelf = world.CreateObject("MapTemplates", &root);
    shelf.SetActive(false);
    engine::SceneObject& lands = world.CreateObject("Lands", &root);
    for (const rw::LandSettings::Land& land : settings.Lands) {
        generator.maps.push_back(BuildLand(world, lands, shelf, land));
        generator.maps.back().Traps = BuildTrapTemplate(world, shelf, land.Type, traps);
    }
    AddAnchors(generator, world, root);
    engine::SceneObject& points = world.CreateObject("PropPoints", &root);
    AddPoints(generator, world, points);
    generator.envParent = world.CreateObject("Environment", &root);
    generator.selectMap = BuildPortalRoom(world, root, generator, settings);
    return generator;
}

} // namespace

Battlefield BuildBattlefield(engine::World& world, rw::GameManager& game) {
    engine::TuningLoader tuning;
    Battlefield field;
    field.navMesh = &world.CreateObject("NavMesh").AddComponent<engine::NavSurface>();

    field.enemies = &world.CreateObject("EnemyManager").AddComponent<rw::EnemyManager>();
    field.enemies->enemyParent = world.CreateObject("Enemies");
    ApplySpawnSettings(*field.enemies, tuning.Load<rw::EnemySpawnSettings>("EnemySpawnSettings.json"));

    field.waves = &world.CreateObject("WaveManager").AddComponent<rw::WaveManager>();
    field.waves->WaveSettingsArray = tuning.Load<std::vector<rw::WaveSettings>>("Waves.json");

    field.boxes = &world.CreateObject("CollectableManager").AddComponent<rw::CollectableManager>();
    field.boxes->parent = world.CreateObject("Boxes");

    const auto traps = tuning.Load<rw::TrapTuning>("Traps.json");
    field.maps = &BuildMapGenerator(world, tuning.Load<rw::LandSettings>("MapSettings.json"), traps);
    engine::SceneObject& pickups = world.CreateObject("PickupTemplates");
    pickups.SetActive(false);
    for (const PoolTemplate& row : BuildPickupTemplates(world, pickups, traps))
        field.pools.push_back({row.type, *row.object, row.size, 0});
    field.maps->navMesh = *field.navMesh;

    game.EnemyManager = field.enemies;
    game.WaveManager = field.waves;
    game.CollectableManager = field.boxes;
    game.MapGenerator = field.maps;
    return field;
}

} // namespace content::maps
