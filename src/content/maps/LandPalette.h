// The colours one land is dressed in: its ground, its edge, its rock, wood and leaves, and the
// accent that marks it. Every piece of a land takes its colours from here.
#pragma once
#include "core/enums/MapType.h"

#include <glm/glm.hpp>

namespace content::maps {

struct LandPalette {
    glm::vec4 ground, groundDark, groundLight; // the field and its patches
    glm::vec4 detail;                          // tufts, cracks, pebbles
    glm::vec4 edge, edgeRim;                   // beyond the field, and the band where it meets it
    glm::vec4 rock, rockDark;
    glm::vec4 wood, leaf, leafDark;
    glm::vec4 accent; // flowers, crystals, embers
    glm::vec4 path;   // the worn tracks across the field
    bool glowingEdge = false;
};

const LandPalette& PaletteOf(rw::MapType land);

} // namespace content::maps
