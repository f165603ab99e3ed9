// Places children in a grid of equal cells, row by row, with a fixed number of columns or rows or
// as many columns as fit.
#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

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
