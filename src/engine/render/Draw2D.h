// The flat drawing that the interface hands to the renderer each frame: textured, tinted quads in
// window pixels (origin top left, y down), clipped to a rectangle, drawn in list order over the 3D view.
#pragma once
#include "engine/base/Image.h"

#include <cstdint>
#include <glm/glm.hpp>
#include <vector>

namespace engine {

// What a quad samples: an image, the colour target of a render texture, or plain white.
struct QuadTexture {
    ImagePtr image;               // set for pictures, glyph atlases, icons
    uint32_t renderTexture = 0;   // set for a camera's render texture (see RenderTexture::Id)
};

struct DrawQuad {
    glm::vec2 min{0.0f};          // top-left corner before rotation, pixels
    glm::vec2 max{0.0f};          // bottom-right corner before rotation, pixels
    glm::vec2 uvMin{0.0f};        // texture coordinates, (0,0) top left
    glm::vec2 uvMax{1.0f};
    glm::vec4 color{1.0f};        // straight RGBA multiplier
    float rotation = 0.0f;        // radians, clockwise on screen, about `pivot`
    glm::vec2 pivot{0.0f};        // pixels
    glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f}; // minX, minY, maxX, maxY pixels
    QuadTexture texture;
};

class DrawList2D {
public:
    void Clear() { quads_.clear(); }
    void Add(const DrawQuad& quad) { quads_.push_back(quad); }
    const std::vector<DrawQuad>& Quads() const { return quads_; }
    size_t Size() const { return quads_.size(); }

private:
    std::vector<DrawQuad> quads_;
};

} // namespace engine
