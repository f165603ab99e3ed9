// The flat list of textured, tinted quads that the interface hands to the renderer each frame,
// in drawing order (later quads on top). Positions are screen pixels from the top-left.
#pragma once
#include "engine/base/Image.h"

#include <array>
#include <glm/glm.hpp>
#include <memory>
#include <vector>

namespace engine {

// What a quad samples: an image, a camera's render texture, or nothing (plain colour).
struct QuadTexture {
    std::shared_ptr<const Image> image;
    int renderTexture = -1; // a render texture id of the renderer; -1 for none
    bool IsBlank() const { return !image && renderTexture < 0; }
};

// A convex quad; corners go top-left, top-right, bottom-right, bottom-left. Two equal corners make
// a triangle (radial fills use that).
struct Quad2D {
    std::array<glm::vec2, 4> corners{};
    std::array<glm::vec2, 4> uvs{glm::vec2(0, 0), glm::vec2(1, 0), glm::vec2(1, 1), glm::vec2(0, 1)};
    glm::vec4 colour{1.0f}; // straight alpha
    QuadTexture texture;
    // Pixels outside this axis-aligned box (min x, min y, max x, max y) are not drawn.
    glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f};
};

class DrawList2D {
public:
    void Add(const Quad2D& quad) { quads_.push_back(quad); }
    const std::vector<Quad2D>& Quads() const { return quads_; }
    void Clear() { quads_.clear(); }
    size_t Size() const { return quads_.size(); }

private:
    std::vector<Quad2D> quads_;
};

} // namespace engine
