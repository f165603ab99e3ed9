// Paints the theme's rounded, bevelled shapes into images at load time: a dark rim, a face that
// darkens toward the bottom, a lit top band and a shaded bottom lip, so buttons read as chunky toys.
#pragma once
#include "engine/base/Image.h"

#include <glm/glm.hpp>
#include <memory>

namespace rw::kit {

struct BevelColours {
    glm::vec4 top;    // face colour at the top
    glm::vec4 bottom; // face colour at the bottom
    glm::vec4 lip;    // the shaded lip under the face
    glm::vec4 rim;    // the dark outline
};

struct RoundedShape {
    int size = 128;          // square sprite, pixels
    float radius = 40.0f;    // corner radius, pixels
    float rimWidth = 6.0f;   // dark outline, pixels
    float lipHeight = 12.0f; // shaded bottom lip, pixels (0: flat panel)
    float shine = 0.28f;     // strength of the lit top band
};

// The sprite, and the nine-slice border (in pixels, every side) that keeps its corners whole.
std::shared_ptr<const engine::Image> PaintRounded(const RoundedShape& shape, const BevelColours& colours);
float SliceBorder(const RoundedShape& shape);

} // namespace rw::kit
