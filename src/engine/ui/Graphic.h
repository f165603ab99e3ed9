// The base of everything the interface draws (images, raw images, labels): a colour with alpha and
// whether it catches the pointer. A raycast target catches the pointer even when fully transparent,
// which is how invisible blockers and touch areas work.
#pragma once
#include "engine/render/Draw2D.h"
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"

#include <glm/glm.hpp>

namespace engine::ui {

// What the drawing of one graphic needs from its place in the tree.
struct GraphicContext {
    Affine2 localToScreen{1.0f};
    float alpha = 1.0f;                       // canvas-group alpha
    glm::vec4 clip{-1e9f, -1e9f, 1e9f, 1e9f}; // screen pixels
    float pixelsPerUnit = 1.0f;               // screen pixels per canvas unit
};

class Graphic : public Component {
public:
    glm::vec4 color{1.0f};
    bool raycastTarget = true;

    RectTransform& Rect() const;
    // Appends this graphic's quads.
    virtual void Populate(DrawList2D& out, const GraphicContext& context) const = 0;

protected:
    // The colour drawn: own colour, group alpha, and the dimming of a control that cannot be used.
    glm::vec4 DrawColour(const GraphicContext& context, glm::vec4 base) const;
    // A quad covering `local` (in the rectangle's frame) with the given texture coordinates.
    static Quad2D MakeQuad(const GraphicContext& context, const UiRect& local, glm::vec2 uvMin, glm::vec2 uvMax,
                           glm::vec4 colour, const QuadTexture& texture);
    static glm::vec2 ToScreen(const GraphicContext& context, glm::vec2 local);
};

} // namespace engine::ui
