// Draws a quad list into an image on the processor, for checks that look at the interface without
// a GPU: convex quads, clip boxes, bilinear texture sampling and straight-alpha blending.
#pragma once
#include "engine/base/Image.h"
#include "engine/render/Draw2D.h"

#include <algorithm>
#include <cmath>

namespace uitest {

// Rasterize takes the quads in list order, so later ones blend over earlier ones. Each quad is cut
// to its clip box and the target, then split into two triangles that share the diagonal from
// corner 0 to corner 2. Barycentric tests every pixel centre in that box and yields the weights
// that interpolate the uv, and SampleBilinear turns the uv into a colour that multiplies the
// quad's own.
inline glm::vec4 SampleBilinear(const engine::Image& image, glm::vec2 uv) {
    // Texel centres lie at half units, hence the 0.5: on a 4 texel wide image, u = 0.5 gives 1.5,
    // halfway between texels 1 and 2.
    glm::vec2 p = uv * glm::vec2(image.Width(), image.Height()) - 0.5f;
    // Floor, not a cast, because p can be negative: u = 0 gives -0.5, so texel -1, which the clamp
    // below turns into texel 0.
    glm::ivec2 i0 = glm::ivec2(glm::floor(p));
    glm::vec2 f = p - glm::vec2(i0);
    auto at = [&](int x, int y) {
        x = std::clamp(x, 0, image.Width() - 1);
        y = std::clamp(y, 0, image.Height() - 1);
        return glm::vec4(image.At(x, y)) / 255.0f;
    };
    // Blend in premultiplied form so transparent texels do not darken edges.
    auto pm = [](glm::vec4 c) { return glm::vec4(glm::vec3(c) * c.a, c.a); };
    glm::vec4 c = glm::mix(glm::mix(pm(at(i0.x, i0.y)), pm(at(i0.x + 1, i0.y)), f.x),
                           glm::mix(pm(at(i0.x, i0.y + 1)), pm(at(i0.x + 1, i0.y + 1)), f.x), f.y);
    // Back to straight alpha; a fully transparent sample has no colour to recover and would divide
    // by zero.
    return c.a > 0 ? glm::vec4(glm::vec3(c) / c.a, c.a) : glm::vec4(0.0f);
}

inline float Cross(glm::vec2 a, glm::vec2 b) {
    return a.x * b.y - a.y * b.x;
}

// Barycentric coordinates of p in triangle abc, or false when outside.
inline bool Barycentric(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec3& w) {
    // The area is signed, and dividing by it cancels the winding, so either corner order works.
    float area = Cross(b - a, c - a);
    if (std::abs(area) < 1e-9f) return false;
    w.x = Cross(b - p, c - p) / area;
    w.y = Cross(c - p, a - p) / area;
    w.z = 1.0f - w.x - w.y;
    // The small tolerance keeps pixel centres on an edge from being lost to rounding.
    return w.x >= -1e-4f && w.y >= -1e-4f && w.z >= -1e-4f;
}

inline void Rasterize(const engine::DrawList2D& list, engine::Image& target) {
    for (const engine::Quad2D& q : list.Quads()) {
        glm::vec2 lo = q.corners[0], hi = q.corners[0];
        for (glm::vec2 c : q.corners) {
            lo = glm::min(lo, c);
            hi = glm::max(hi, c);
        }
        lo = glm::max(lo, glm::vec2(q.clip.x, q.clip.y));
        hi = glm::min(hi, glm::vec2(q.clip.z, q.clip.w));
        int x0 = std::max(0, int(std::floor(lo.x))), y0 = std::max(0, int(std::floor(lo.y)));
        int x1 = std::min(target.Width() - 1, int(std::ceil(hi.x))),
            y1 = std::min(target.Height() - 1, int(std::ceil(hi.y)));
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x) {
                glm::vec2 p(x + 0.5f, y + 0.5f);
                // The loop bounds were rounded outwards, so the exact clip is decided here per
                // pixel centre.
                if (p.x < q.clip.x || p.x > q.clip.z || p.y < q.clip.y || p.y > q.clip.w) continue;
                glm::vec3 w;
                glm::vec2 uv;
                if (Barycentric(p, q.corners[0], q.corners[1], q.corners[2], w)) {
                    uv = q.uvs[0] * w.x + q.uvs[1] * w.y + q.uvs[2] * w.z;
                } else if (Barycentric(p, q.corners[0], q.corners[2], q.corners[3], w)) {
                    // Reached only when the first triangle missed, so a pixel on the shared
                    // diagonal is blended once.
                    uv = q.uvs[0] * w.x + q.uvs[2] * w.y + q.uvs[3] * w.z;
                } else {
                    continue;
                }
                glm::vec4 src = q.colour;
                if (q.texture.image) src *= SampleBilinear(*q.texture.image, uv);
                if (src.a <= 0.0f) continue;
                glm::vec4 dst = glm::vec4(target.At(x, y)) / 255.0f;
                glm::vec4 out(glm::vec3(src) * src.a + glm::vec3(dst) * (1.0f - src.a), src.a + dst.a * (1.0f - src.a));
                // The cast truncates, so adding 0.5 rounds to nearest; clamping first keeps the
                // top value at 255.5, which becomes 255.
                target.Set(x, y, glm::u8vec4(glm::clamp(out, 0.0f, 1.0f) * 255.0f + 0.5f));
            }
    }
}

} // namespace uitest
