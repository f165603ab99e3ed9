// The base of the layout groups: padding, spacing and where the children sit when they do not fill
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

protected:
    std::vector<RectTransform*> LayoutChildren() const;
    // Where a block of `used` size sits inside `available` along an axis (0: x, 1: y from the top).
    float AlignOffset(int axis, float available, float used) const;
    // Puts a child with its top-left corner at `topLeft` (from the parent's top-left, y down) and the
    // given size; an axis whose `setSize` is false keeps the child's own size.
    static void SetChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size, glm::bvec2 setSize);
};

// Horizontal and vertical groups share everything but the axis.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing = 0.0f;
    glm::bvec2 childControlSize{false, false}; // width, height set from the children's preferred sizes
    glm::bvec2 childForceExpand{false, false}; // controlled sizes grow to fill the group

    void Arrange() override;
    glm::vec2 PreferredSize() const override;

protected:
    virtual int MainAxis() const = 0;
};

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    RW_COMPONENT(HorizontalLayoutGroup)

protected:
    int MainAxis() const override { return 0; }
};

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    RW_COMPONENT(VerticalLayoutGroup)

protected:
    int MainAxis() const override { return 1; }
};

enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

class GridLayoutGroup final : public LayoutGroup {
    RW_COMPONENT(GridLayoutGroup)

public:
    glm::vec2 cellSize{100.0f};
    glm::vec2 spacing{0.0f};
    GridConstraint constraint = GridConstraint::Flexible;
    int constraintCount = 2;

    void Arrange() override;
    glm::vec2 PreferredSize() const override;
    // Columns and rows for `count` children at the current width.
    glm::ivec2 GridShape(int count) const;
};

} // namespace engine::ui
