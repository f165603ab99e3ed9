// The battlefield of the battle scenes as the scene holds it: the enemy registry, the chapter
// spawner with its wave table, the box spawner, the navigation surface and the map generator with
// the five lands with their traps, the anchors of their parts, the prop points and the portal room;
// the templates of the box, its power-ups and the warning circle for the object pool.
//
//   content::maps::Battlefield field = content::maps::BuildBattlefield(world, gameManager);
//
// Everything sits at the world origin, unturned and unscaled (world points are used as local ones).
#pragma once
#include "core/pool/ObjectPool.h"

#include <vector>

namespace engine {
class World;
class SceneObject;
class NavSurface;
} // namespace engine

namespace rw {
class CollectableManager;
class EnemyManager;
class GameManager;
class MapGenerator;
class WaveManager;
} // namespace rw

namespace content::maps {

struct Battlefield {
    rw::EnemyManager* enemies = nullptr;
    rw::WaveManager* waves = nullptr;
    rw::CollectableManager* boxes = nullptr;
    rw::MapGenerator* maps = nullptr;
    engine::NavSurface* navMesh = nullptr;
    // The box, its power-ups and the warning circle, for the scene's object pool.
    std::vector<rw::ObjectPool::Pool> pools;
};

// Builds the battlefield's objects in the active scene and hands them to the run manager.
Battlefield BuildBattlefield(engine::World& world, rw::GameManager& game);

} // namespace content::maps
