// A land's ground: the field in swells of its palette's shades, soft patches, pebbles, the land's
// own scatter of details, and worn paths from the middle out to the four sides.
#pragma once
#include "core/enums/MapType.h"

namespace engine {
class SceneObject;
}

namespace content::maps {

// The land's ground, `size` units across, with its detail scattered over it.
void DressGround(engine::SceneObject& ground, rw::MapType land, float size);

} // namespace content::maps
