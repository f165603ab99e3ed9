// The obstacles and props that stand on the lands (trees, rocks, walls, pools, huts, flowers), by
// their names in the land plans, each fitted to its footprint and coloured by its land's palette.
#pragma once
#include "content/kit/MeshBuilder.h"
#include "content/maps/LandPalette.h"
#include "core/enums/MapType.h"

#include <glm/glm.hpp>
#include <string_view>

namespace engine {
class SceneObject;
}

namespace content::maps {

// An obstacle or prop by its name, fitted to its footprint (width, height, depth; zero for flat props).
void DressPiece(engine::SceneObject& piece, rw::MapType land, std::string_view name, glm::vec3 size);
// Adds the named piece to a mesh being built, placed by `at`; false for a name no land has.
bool AppendPiece(MeshBuilder& b, const LandPalette& palette, std::string_view name, glm::vec3 size,
                 const glm::mat4& at = glm::mat4(1.0f));

} // namespace content::maps
