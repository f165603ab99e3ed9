// Raw image drawing.
#include "engine/ui/RawImage.h"

namespace engine::ui {

// Draws one quad over the object's rectangle, or nothing when the final colour is fully
// transparent. Render texture id 0 is valid; negative ids select the image.
void RawImage::Populate(DrawList2D& out, const GraphicContext& c) const {
    glm::vec4 colour = DrawColour(c, color);
    if (colour.a <= 0.0f) return;
    QuadTexture tex;
    if (renderTexture >= 0) {
        tex.renderTexture = renderTexture;
    } else {
        tex.image = texture;
    }
    out.Add(MakeQuad(c, Rect().Rect(), uvRect.min, uvRect.max, colour, tex));
}

} // namespace engine::ui
