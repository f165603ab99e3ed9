// What lies beyond a land's field: the band where the field ends, an uneven shore, the water, sand,
// bog or lava beyond with its swirls and surf, ice floes round the ice field, and the land's own
// trees and rocks standing along the edge.
#pragma once
#include "core/enums/MapType.h"

namespace engine {
class SceneObject;
}

namespace content::maps {

// What lies beyond the field's edge: water round the island, dunes, ice floes, bog water, lava.
void DressEdge(engine::SceneObject& edge, rw::MapType land, float halfSize);

} // namespace content::maps
