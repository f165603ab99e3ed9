/*
 * Fills an image with the background and paints the quads over it in list order, so later ones
 * cover earlier ones. Each quad is split into one or two triangles, whose pixels are tested at
 * their centres, textured and blended.
 */
#include "services/console/program/QuadRaster.h"

#include <algorithm>
#include <cmath>

namespace Trelmore {

namespace {

// Twice the signed area of the triangle a, b, p; the sign tells on which side of a-b the point
// lies.
float Edge(glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
}

glm::vec4 Texel(const engine::QuadTexture& texture, glm::vec2 uv) {
    if (!texture.image || texture.image->Empty()) return glm::vec4(1.0f);
    const engine::Image& image = *texture.image;
    // A uv of 1.0 on an image 256 wide gives 256, which the clamp brings back to 255.
    int x = std::clamp(static_cast<int>(uv.x * static_cast<float>(image.Width())), 0, image.Width() - 1);
    int y = std::clamp(static_cast<int>(uv.y * static_cast<float>(image.Height())), 0, image.Height() - 1);
    return glm::vec4(image.At(x, y)) / 255.0f;
}

void Blend(engine::Image& target, int x, int y, glm::vec4 colour) {
    glm::vec4 under = glm::vec4(target.At(x, y)) / 255.0f;
    glm::vec3 mixed = glm::vec3(colour) * colour.a + glm::vec3(under) * (1.0f - colour.a);
    // The result is opaque, and the conversion to bytes truncates: white at alpha 0.5 over black
    // gives 127.
    target.Set(x, y, glm::u8vec4(glm::clamp(glm::vec4(mixed, 1.0f), 0.0f, 1.0f) * 255.0f));
}

} // namespace

void QuadRaster::PaintTriangle(engine::Image& target, const engine::Quad2D& quad, int a, int b, int c) {
    const glm::vec2 p0 = quad.corners[a], p1 = quad.corners[b], p2 = quad.corners[c];
    const float area = Edge(p0, p1, p2);
    if (std::abs(area) < 1e-6f) return;
    // The box must stay within the target, as Blend checks no bounds itself.
    const float left = std::max({std::min({p0.x, p1.x, p2.x}), quad.clip.x, 0.0f});
    const float top = std::max({std::min({p0.y, p1.y, p2.y}), quad.clip.y, 0.0f});
    const float right = std::min({std::max({p0.x, p1.x, p2.x}), quad.clip.z, float(target.Width())});
    const float bottom = std::min({std::max({p0.y, p1.y, p2.y}), quad.clip.w, float(target.Height())});
    for (int y = static_cast<int>(top); y < static_cast<int>(std::ceil(bottom)); ++y) {
        for (int x = static_cast<int>(left); x < static_cast<int>(std::ceil(right)); ++x) {
            const glm::vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
            // Dividing by the signed area makes the weights of an inside point positive for either
            // winding. For corners (0,0), (4,0), (0,4) the area is 16, and the centre (0.5,0.5)
            // gives 0.75, 0.125 and 0.125.
            const float w0 = Edge(p1, p2, p) / area, w1 = Edge(p2, p0, p) / area, w2 = Edge(p0, p1, p) / area;
            if (w0 < 0.0f || w1 < 0.0f || w2 < 0.0f) continue;
            const glm::vec2 uv = quad.uvs[a] * w0 + quad.uvs[b] * w1 + quad.uvs[c] * w2;
            Blend(target, x, y, quad.colour * Texel(quad.texture, uv));
        }
    }
}

engine::Image QuadRaster::Paint(const engine::DrawList2D& quads, int width, int height) {
    engine::Image image(width, height, kBackground);
    for (const engine::Quad2D& quad : quads.Quads()) {
        PaintTriangle(image, quad, 0, 1, 2);
        if (quad.corners[3] != quad.corners[2]) PaintTriangle(image, quad, 0, 2, 3);
    }
    return image;
}

} // namespace Trelmore
