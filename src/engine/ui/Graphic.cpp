// Shared drawing steps of graphics.
#include "engine/ui/Graphic.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Selectable.h"

#include <stdexcept>

namespace engine::ui {

namespace {
// How much a control that cannot be used is darkened and faded.
constexpr float kDisabledShade = 0.55f;
// Both factors are applied together in DrawColour, so opaque white (1, 1, 1, 1) is drawn as (0.55,
// 0.55, 0.55, 0.8).
constexpr float kDisabledAlpha = 0.8f;
} // namespace

// Throws instead of returning null, so the drawing code can use the reference unchecked.
RectTransform& Graphic::Rect() const {
    RectTransform* rect = RectOf(Owner());
    if (!rect) throw std::logic_error("an interface graphic needs a RectTransform on " + Owner().Name());
    return *rect;
}

glm::vec4 Graphic::DrawColour(const GraphicContext& context, glm::vec4 base) const {
    glm::vec4 c = base;
    c.a *= context.alpha;
    // Looks at the Selectable on this graphic's own object only, and a disabled Selectable
    // component does not dim it.
    if (const Selectable* s = Owner().GetComponent<Selectable>(); s && s->Enabled() && !s->IsInteractable()) {
        c = glm::vec4(glm::vec3(c) * kDisabledShade, c.a * kDisabledAlpha);
    }
    return c;
}

glm::vec2 Graphic::ToScreen(const GraphicContext& context, glm::vec2 local) {
    // The third component of 1 makes the translation of localToScreen count; with 0 only rotation
    // and scale would apply.
    return glm::vec2(context.localToScreen * glm::vec3(local, 1.0f));
}

Quad2D Graphic::MakeQuad(const GraphicContext& context, const UiRect& local, glm::vec2 uvMin, glm::vec2 uvMax,
                         glm::vec4 colour, const QuadTexture& texture) {
    Quad2D q;
    // Local y goes up; texture rows go down from the top.
    q.corners = {ToScreen(context, {local.min.x, local.max.y}), ToScreen(context, local.max),
                 ToScreen(context, {local.max.x, local.min.y}), ToScreen(context, local.min)};
    // Same order as the corners: top left, top right, bottom right, bottom left. uvMin therefore
    // belongs to the top left corner, although that corner has the largest local y.
    q.uvs = {glm::vec2(uvMin.x, uvMin.y), glm::vec2(uvMax.x, uvMin.y), glm::vec2(uvMax.x, uvMax.y),
             glm::vec2(uvMin.x, uvMax.y)};
    q.colour = colour;
    q.texture = texture;
    q.clip = context.clip;
    return q;
}

} // namespace engine::ui
