// The layout rectangle of an interface object. Its place follows the parent's rectangle through
// anchors (fractions of the parent's size), a pivot (a fraction of its own size), an anchored
// position and a size delta, in canvas units with y up; the object's local rotation and scale turn and
// scale it about the pivot. Every rectangle is computed on demand from these, so a change shows at once.
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/UiRect.h"

#include <array>
#include <glm/glm.hpp>
#include <optional>

namespace engine::ui {

class Canvas;

// A 2-D affine map (column-major, the third column is the translation).
using Affine2 = glm::mat3;

class RectTransform final : public Component {
    RW_COMPONENT(RectTransform)

public:
    glm::vec2 anchorMin{0.5f};
    glm::vec2 anchorMax{0.5f};
    glm::vec2 pivot{0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f};

    // The rectangle in the object's own frame, whose origin is the pivot.
    UiRect Rect() const;
    glm::vec2 Size() const { return Rect().Size(); }
    // The parent's layout rectangle, or null at the top of an interface tree.
    RectTransform* ParentRect() const;
    Canvas* GetCanvas() const;

    // The map from this rectangle's frame to its canvas's frame (origin at the canvas's lower-left).
    Affine2 LocalToCanvas() const;
    // Corners in canvas units: bottom-left, top-left, top-right, bottom-right.
    std::array<glm::vec2, 4> CanvasCorners() const;
    // The map from this frame to screen pixels (y down); empty while the canvas is not on screen.
    std::optional<Affine2> LocalToScreen() const;
    // Corners in screen pixels: top-left, top-right, bottom-right, bottom-left.
    std::optional<std::array<glm::vec2, 4>> ScreenCorners() const;
    // The screen-pixel box around the corners (empty rectangle while off screen).
    UiRect ScreenRect() const;
    // A screen point in this rectangle's frame; empty when the map cannot be inverted.
    std::optional<glm::vec2> ScreenToLocal(glm::vec2 screen) const;
    bool ContainsScreenPoint(glm::vec2 screen) const;

    // --- shortcuts for builders
    void SetAnchors(glm::vec2 min, glm::vec2 max) {
        anchorMin = min;
        anchorMax = max;
    }
    // Fills the parent, inset by `inset` canvas units on every side.
    void Stretch(float inset = 0.0f);
    // Anchors and pivot at one point of the parent (0..1 each), with a fixed size.
    void Place(glm::vec2 anchor, glm::vec2 size, glm::vec2 position = glm::vec2(0.0f));
    // Sets the actual size along an axis, whatever the anchors.
    void SetSizeWithCurrentAnchors(int axis, float size);
    void SetSize(glm::vec2 size) {
        SetSizeWithCurrentAnchors(0, size.x);
        SetSizeWithCurrentAnchors(1, size.y);
    }

private:
    Affine2 LocalToParent() const;
};

// The rectangle of an object, if it has one.
RectTransform* RectOf(const SceneObject& object);

} // namespace engine::ui
