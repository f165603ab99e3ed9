// The models of the battlefield: each land's ground detail and edge, its obstacles and props, the
// portal room's plaza and the five portals, built from the content kit's shapes and vertex colours.
#pragma once
#include "core/enums/MapType.h"

#include <glm/glm.hpp>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace content::maps {

// The land's ground, `size` units across, with its detail scattered over it.
void DressGround(engine::SceneObject& ground, rw::MapType land, float size);
// What lies beyond the field's edge: water round the island, dunes, ice floes, bog water, lava.
void DressEdge(engine::SceneObject& edge, rw::MapType land, float halfSize);
// An obstacle or prop by its name, fitted to its footprint (width, height, depth; zero for flat props).
void DressPiece(engine::SceneObject& piece, rw::MapType land, std::string_view name, glm::vec3 size);
void DressPlaza(engine::SceneObject& plaza, float size);
// Portals stand tall enough to read from the battle camera.
inline constexpr float kPortalScale = 1.6f;
// A colour portal; `scale` 1 is a ring about 3.8 units across on a 3.6-unit base.
void DressPortal(engine::SceneObject& portal, rw::MapType type, float scale = kPortalScale);

} // namespace content::maps
