// Turns the widget library's draw lists into the renderer's flat quads: each triangle becomes a quad
// with two equal corners, sampling the font atlas, clipped to its command's rectangle.
#pragma once
#include "engine/render/Draw2D.h"

#include <memory>

struct ImDrawData;

namespace Trelmore {

class ImGuiQuads {
public:
    // Builds the font atlas of the current widget context into an image the quads sample.
    void BuildFontAtlas();
    void Append(const ImDrawData& data, engine::DrawList2D& out) const;
    const std::shared_ptr<engine::Image>& Atlas() const { return atlas_; }

private:
    std::shared_ptr<engine::Image> atlas_;
};

} // namespace Trelmore
