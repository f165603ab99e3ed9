// The portal room shown between chapters: a plaza of its own ground, the slots where the offered
// portals stand, and the five colour portals, each with its bonus written above it.
#pragma once
#include "battlefield/maps/LandSettings.h"

#include <string>

namespace engine {
class World;
class SceneObject;
} // namespace engine

namespace rw {
class MapGenerator;
}

namespace content::maps {

// What a colour's portal grants, as a player reads it above the portal.
std::string PortalBonusText(rw::MapType type, float value);

// Builds the room (switched off) under `parent` and hands its slots and portals to the generator.
engine::SceneObject& BuildPortalRoom(engine::World& world, engine::SceneObject& parent, rw::MapGenerator& generator,
                                     const rw::LandSettings& settings);

} // namespace content::maps
