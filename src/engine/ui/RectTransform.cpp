// Rectangle math: parent rectangle, anchors and pivot, then rotation and scale about the pivot.
#include "engine/ui/RectTransform.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"

namespace engine::ui {

namespace {

// Turns anchors, pivot and size into rectangles and maps points between frames. Rect works out a
// size from the parent's, LocalToParent places that frame inside the parent's, LocalToCanvas
// chains these maps upwards, and LocalToScreen adds the canvas's scale, origin and y flip.
// Corners, bounding boxes and hit tests all build on those maps. Nothing is cached, so a query
// climbs the parents again each time.
Affine2 Translate(glm::vec2 t) {
    Affine2 m(1.0f);
    m[2] = glm::vec3(t, 1.0f);
    return m;
}

glm::vec2 Apply(const Affine2& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec3(p, 1.0f));
}

} // namespace

RectTransform* RectOf(const SceneObject& object) {
    return object.GetComponent<RectTransform>();
}

RectTransform* RectTransform::ParentRect() const {
    // A root canvas ends the chain even if its object has a parent in the scene. A parent without
    // a rectangle ends it too.
    if (Canvas* canvas = Owner().GetComponent<Canvas>(); canvas && canvas->IsRoot()) return nullptr;
    SceneObject* parent = Owner().Parent();
    return parent ? RectOf(*parent) : nullptr;
}

Canvas* RectTransform::GetCanvas() const {
    // The outermost canvas is the root; nested ones are only groups of it.
    Canvas* found = nullptr;
    for (const SceneObject* o = &Owner(); o; o = o->Parent())
        if (Canvas* c = o->GetComponent<Canvas>()) found = c;
    return found;
}

UiRect RectTransform::Rect() const {
    // An overlay canvas is always the screen's size, laid out or not.
    Canvas* canvas = Owner().GetComponent<Canvas>();
    if (canvas && canvas->IsRoot() && canvas->mode == CanvasMode::ScreenOverlay) {
        glm::vec2 size = canvas->Size();
        return {-pivot * size, (glm::vec2(1.0f) - pivot) * size};
    }
    glm::vec2 parentSize(0.0f);
    if (RectTransform* parent = ParentRect()) parentSize = parent->Size();
    // Anchors contribute a share of the parent and sizeDelta is added to it: anchors 0 to 1 in a
    // parent 400 wide with a delta of -20 give 380, running from -190 to 190 around a centred
    // pivot. Equal anchors leave sizeDelta as the whole size.
    glm::vec2 size = (anchorMax - anchorMin) * parentSize + sizeDelta;
    glm::vec2 min = -pivot * size;
    return {min, min + size};
}

Affine2 RectTransform::LocalToParent() const {
    RectTransform* parent = ParentRect();
    if (!parent) {
        // The canvas's own rectangle: its frame's origin is the pivot, the canvas's origin its lower-left.
        return Translate(pivot * Size());
    }
    UiRect pr = parent->Rect();
    // The parent's frame has its origin at the parent's pivot, so anchor fractions are counted
    // from its minimum corner, not from zero.
    glm::vec2 aMin = pr.min + pr.Size() * anchorMin;
    glm::vec2 aMax = pr.min + pr.Size() * anchorMax;
    glm::vec2 position = aMin + (aMax - aMin) * pivot + anchoredPosition;
    // Rotation and scale come from the scene object, in the plane of the canvas.
    glm::mat3 turn = glm::mat3_cast(Owner().LocalRotation());
    glm::vec3 scale = Owner().LocalScale();
    Affine2 linear(1.0f);
    // Only the x and y parts of the turned axes are kept, so a tilt out of the plane shows as
    // shortening. Scale applies first, then rotation, then the move; since the origin is the
    // pivot, both happen about it.
    linear[0] = glm::vec3(glm::vec2(turn[0]) * scale.x, 0.0f);
    linear[1] = glm::vec3(glm::vec2(turn[1]) * scale.y, 0.0f);
    return Translate(position) * linear;
}

Affine2 RectTransform::LocalToCanvas() const {
    Affine2 m = LocalToParent();
    for (RectTransform* p = ParentRect(); p; p = p->ParentRect())
        m = p->LocalToParent() * m;
    return m;
}

std::array<glm::vec2, 4> RectTransform::CanvasCorners() const {
    UiRect r = Rect();
    Affine2 m = LocalToCanvas();
    return {Apply(m, r.min), Apply(m, {r.min.x, r.max.y}), Apply(m, r.max), Apply(m, {r.max.x, r.min.y})};
}

std::optional<Affine2> RectTransform::LocalToScreen() const {
    Canvas* canvas = GetCanvas();
    if (!canvas) return std::nullopt;
    std::optional<glm::vec2> origin = canvas->ScreenOrigin();
    if (!origin) return std::nullopt;
    float s = canvas->ScaleFactor();
    // Canvas y goes up, screen y goes down.
    Affine2 toScreen(1.0f);
    // With scale 2 and origin (0, 1080), canvas point (100, 50) lands on screen at (200, 980).
    toScreen[0] = glm::vec3(s, 0.0f, 0.0f);
    toScreen[1] = glm::vec3(0.0f, -s, 0.0f);
    toScreen[2] = glm::vec3(*origin, 1.0f);
    // Rectangles below the canvas are measured from the canvas's own rectangle.
    RectTransform* top = const_cast<RectTransform*>(this);
    while (RectTransform* p = top->ParentRect())
        top = p;
    Affine2 m = LocalToCanvas();
    // GetCanvas climbs through every scene parent, but ParentRect stops at one without a
    // rectangle. If the chain ended short of the canvas, the map would be relative to some other
    // rectangle, so there is no answer.
    if (top->Owner().GetComponent<Canvas>() != canvas) return std::nullopt;
    return toScreen * m;
}

std::optional<std::array<glm::vec2, 4>> RectTransform::ScreenCorners() const {
    std::optional<Affine2> m = LocalToScreen();
    if (!m) return std::nullopt;
    UiRect r = Rect();
    return std::array<glm::vec2, 4>{Apply(*m, {r.min.x, r.max.y}), Apply(*m, r.max), Apply(*m, {r.max.x, r.min.y}),
                                    Apply(*m, r.min)};
}

UiRect RectTransform::ScreenRect() const {
    auto corners = ScreenCorners();
    if (!corners) return {};
    UiRect box{(*corners)[0], (*corners)[0]};
    // Rotation can put any corner at an extreme, so all four are compared.
    for (glm::vec2 c : *corners) {
        box.min = glm::min(box.min, c);
        box.max = glm::max(box.max, c);
    }
    return box;
}

std::optional<glm::vec2> RectTransform::ScreenToLocal(glm::vec2 screen) const {
    std::optional<Affine2> m = LocalToScreen();
    // A zero scale on either axis, here or in a parent, flattens the map and leaves no inverse;
    // ContainsScreenPoint then reports false.
    if (!m || std::abs(glm::determinant(*m)) < 1e-12f) return std::nullopt;
    return Apply(glm::inverse(*m), screen);
}

bool RectTransform::ContainsScreenPoint(glm::vec2 screen) const {
    std::optional<glm::vec2> local = ScreenToLocal(screen);
    // Testing in the local frame hits the true shape of a rotated rectangle, not the larger box
    // ScreenRect gives.
    return local && Rect().Contains(*local);
}

void RectTransform::Stretch(float inset) {
    anchorMin = glm::vec2(0.0f);
    anchorMax = glm::vec2(1.0f);
    anchoredPosition = glm::vec2(0.0f);
    sizeDelta = glm::vec2(-2.0f * inset);
}

void RectTransform::Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position) {
    // The pivot follows the anchor, so anchor (1, 1) with a zero position puts the rectangle's
    // top-right corner on the parent's.
    anchorMin = anchorMax = pivot = anchor;
    sizeDelta = size;
    anchoredPosition = position;
}

void RectTransform::SetSizeWithCurrentAnchors(int axis, float size) {
    float parentSize = 0.0f;
    if (RectTransform* parent = ParentRect()) parentSize = parent->Size()[axis];
    // Solves the size formula in Rect for sizeDelta: for 300 units with anchors 0.25 to 0.75 in a
    // parent of 400, the anchors supply 200 and the delta is 100. Without a parent the delta is
    // the size. An overlay root canvas ignores it, since Rect takes the canvas's size there.
    sizeDelta[axis] = size - (anchorMax[axis] - anchorMin[axis]) * parentSize;
}

} // namespace engine::ui
