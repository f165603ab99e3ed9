// The base of the layout groups (row, column, grid): padding, spacing and where the children sit when they do not fill
// the rectangle. A group places its active children (left to right, top to bottom) each time layout
// runs: every frame, and at once through LayoutRebuilder::ForceRebuild.
#pragma once
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <vector>

namespace engine::ui {

class RectTransform;

enum class ChildAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

struct Padding {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    glm::vec2 Total() const { return {left + right, top + bottom}; }
};

class LayoutGroup : public Component {
public:
    Padding padding;
    ChildAlignment childAlignment = ChildAlignment::UpperLeft;

    // Places the children inside the owner's rectangle.
    virtual void Arrange() = 0;
    // The size the children want, padding included.
    virtual glm::vec2 PreferredSize() const = 0;
    // The interface keeps its list of what lays out; it is told when a group comes or goes.
    void OnEnable() override;
    void OnDisable() override;

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Where a block of `used` size sits inside `available` along an axis (0: x, 1: y from the top).
    float AlignOffset(int axis, float available, float used) const;
    // Puts a child with its top-left corner at `topLeft` (from the parent's top-left, y down) and the
    // given size; an axis whose `setSize` is false keeps the child's own size.
    // A child's size in the layout: its preferred size on controlled axes and on axes it fits to its
    // own content, its current size otherwise.
    static glm::vec2 MeasuredSize(const RectTransform& child, glm::bvec2 controlled);
    static void SetChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size, glm::bvec2 setSize);
};

} // namespace engine::ui
