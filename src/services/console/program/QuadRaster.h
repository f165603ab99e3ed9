// Paints the renderer's flat quads into an image on the processor, so that the console's screen can
// be looked at without a graphics device: nearest texel sampling, straight-alpha blending, clipping.
#pragma once
#include "engine/base/Image.h"
#include "engine/render/Draw2D.h"

namespace Trelmore {

class QuadRaster {
public:
    static constexpr glm::u8vec4 kBackground{18, 28, 64, 255}; // the deep blue of the panels

    static engine::Image Paint(const engine::DrawList2D& quads, int width, int height);

private:
    static void PaintTriangle(engine::Image& target, const engine::Quad2D& quad, int a, int b, int c);
};

} // namespace Trelmore
