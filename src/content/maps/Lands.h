// The five lands of the battlefield (meadow island, desert, ice, swamp, lava): each colour's map
// object with its ground, its map parts to choose from and its weighted props.
#pragma once
#include "battlefield/maps/LandSettings.h"
#include "battlefield/maps/Maps.h"

namespace engine {
class World;
class SceneObject;
} // namespace engine

namespace content::maps {

// Half the side of a land's walkable square, in units: the field is ±40 with room to spare.
constexpr float kLandHalfSize = 50.0f;

// Builds the colour's map under `parent` (switched off) and its part and prop templates on `shelf`.
rw::Maps BuildLand(engine::World& world, engine::SceneObject& parent, engine::SceneObject& shelf,
                   const rw::LandSettings::Land& settings);

} // namespace content::maps
