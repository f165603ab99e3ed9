// The battlefield's managers, tuning and map layout: part anchors in the four quarters, prop points
// along the lanes between them and round the border, a clear centre for the squad's start.
#include "content/maps/Battlefield.h"

#include "battlefield/enemies/EnemyManager.h"
#include "battlefield/enemies/EnemySpawnSettings.h"
#include "battlefield/maps/MapGenerator.h"
#include "battlefield/maps/MapSettings.h"
#include "battlefield/pickups/CollectableManager.h"
#include "battlefield/waves/WaveManager.h"
#include "content/maps/Lands.h"
#include "content/maps/MapPieces.h"
#include "content/maps/PortalRoom.h"
#include "core/flow/GameManager.h"
#include "engine/data/TuningLoader.h"
#include "engine/navigation/NavSurface.h"
#include "engine/scene/World.h"

#include <string>

namespace content::maps {
namespace {

constexpr float kAnchorOffset = 22.0f;                       // units from the centre along x and z
constexpr float kLaneOffset = 4.0f;                          // prop points sit this far either side of a lane
constexpr float kLaneStops[] = {13.0f, 19.0f, 25.0f, 31.0f}; // units from the centre along each lane
constexpr float kBorder = 37.0f;                             // the ring of prop points round the field
constexpr float kBorderStep = 8.0f;                          // units between border points
constexpr int kFreeEvery = 3; // every third point never takes a prop, so boxes always find room

void AddPoint(rw::MapGenerator& generator, engine::World& world, engine::SceneObject& parent, glm::vec3 at) {
    rw::Point point;
    point.SpawnTransform = Marker(world, parent, "Point" + std::to_string(generator.points.size()), at);
    point.CanSpawnEnv = generator.points.size() % kFreeEvery != 0;
    generator.points.push_back(point);
}

void AddLanePoints(rw::MapGenerator& generator, engine::World& world, engine::SceneObject& parent) {
    const glm::vec2 lanes[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    for (glm::vec2 lane : lanes) {
        glm::vec2 side(-lane.y, lane.x);
        for (float stop : kLaneStops)
            for (float sign : {-1.0f, 1.0f}) {
                glm::vec2 p = lane * stop + side * (sign * kLaneOffset);
                AddPoint(generator, world, parent, {p.x, 0.0f, p.y});
            }
    }
}

void AddBorderPoints(rw::MapGenerator& generator, engine::World& world, engine::SceneObject& parent) {
    for (float along = -kBorder; along <= kBorder; along += kBorderStep) {
        AddPoint(generator, world, parent, {along, 0.0f, kBorder});
        AddPoint(generator, world, parent, {along, 0.0f, -kBorder});
        if (std::abs(along) >= kBorder) continue; // the corners are placed once
        AddPoint(generator, world, parent, {kBorder, 0.0f, along});
        AddPoint(generator, world, parent, {-kBorder, 0.0f, along});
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

rw::MapGenerator& BuildMapGenerator(engine::World& world, const rw::MapSettings& settings) {
    engine::SceneObject& root = world.CreateObject("MapGenerator");
    auto& generator = root.AddComponent<rw::MapGenerator>();
    engine::SceneObject& shelf = world.CreateObject("MapTemplates", &root);
    shelf.SetActive(false);
    engine::SceneObject& lands = world.CreateObject("Lands", &root);
    for (const rw::MapSettings::Land& land : settings.Lands)
        generator.maps.push_back(BuildLand(world, lands, shelf, land));
    AddAnchors(generator, world, root);
    engine::SceneObject& points = world.CreateObject("PropPoints", &root);
    AddLanePoints(generator, world, points);
    AddBorderPoints(generator, world, points);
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

    field.maps = &BuildMapGenerator(world, tuning.Load<rw::MapSettings>("MapSettings.json"));
    field.maps->navMesh = *field.navMesh;

    game.EnemyManager = field.enemies;
    game.WaveManager = field.waves;
    game.CollectableManager = field.boxes;
    game.MapGenerator = field.maps;
    return field;
}

} // namespace content::maps
