// The Gold Drav grounds: a walled start court where the squad drafts its ten picks, a shimmering
// golden door across the court's far side that dissolves at the tenth level, and the wide desert
// arena beyond it. Two gates wait out of the way: `Up` hangs above the doorway and `Down` lies under
// the ground; moved to the world origin they shut the doorway behind the squad.
//
//   content::maps::GoldDravArena arena = content::maps::BuildGoldDravArena(world);
//   content::maps::BuildGoldDravNavigation(world, arena);
#pragma once
#include "core/enums/MapType.h"

#include <glm/vec4.hpp>

namespace engine {
class World;
class SceneObject;
class MeshRenderer;
class NavSurface;
} // namespace engine

namespace content::maps {

struct GoldDravArena {
    static constexpr rw::MapType kLand = rw::MapType::Yellow; // a desert of gold sand
    static constexpr int kStartClamp = 20; // half-width of the start court the circle keeps to: it reaches z 20
    static constexpr float kDoorZ = 19.0f; // the door's line across the court's far side
    // The arena's bounds for the circle: x min, x max, z min, z max.
    static constexpr glm::vec4 kArenaClamp{-40.0f, 40.0f, 20.0f, 104.0f};
    // Where the event's enemies come from: x min, x max, z min, z max.
    static constexpr glm::vec4 kSpawnArea{-40.0f, 40.0f, 34.0f, 104.0f};

    engine::MeshRenderer* door = nullptr;
    engine::SceneObject* up = nullptr;
    engine::SceneObject* down = nullptr;
    engine::NavSurface* navMesh = nullptr;
};

GoldDravArena BuildGoldDravArena(engine::World& world);
// The walkable court and arena round the walls; the door and the gates never block the way.
bool BuildGoldDravNavigation(engine::World& world, const GoldDravArena& arena);

} // namespace content::maps
