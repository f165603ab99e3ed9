// Grid placement.
#include "engine/ui/GridLayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine::ui {

// Decides the columns first and derives the rows from them by rounding up: 7 children in 3 columns
// give 3 rows. No children give (0, 0), which Arrange tests for.
glm::ivec2 GridLayoutGroup::GridShape(int count) const {
    if (count <= 0) return {0, 0};
    int columns = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        columns = std::max(1, constraintCount);
    } else if (constraint == GridConstraint::FixedRowCount) {
        int rows = std::max(1, constraintCount);
        columns = (count + rows - 1) / rows;
    } else {
        float width = Owner().GetComponent<RectTransform>()->Size().x - padding.Total().x;
        // n columns need n cells but only n - 1 gaps, so one spacing is added to the width before
        // dividing. With width 320, cells of 100 and spacing 10 this is 330 / 110 = 3; the 0.001
        // keeps rounding from turning an exact fit into 2.
        columns = std::max(1, int(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    }
    columns = std::min(columns, count);
    return {columns, (count + columns - 1) / columns};
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    glm::ivec2 shape = GridShape(int(LayoutChildren().size()));
    // The max keeps an empty grid from counting -1 gaps, so its size is just the padding.
    glm::vec2 cells = glm::vec2(shape) * cellSize + glm::max(glm::vec2(shape) - 1.0f, 0.0f) * spacing;
    return cells + padding.Total();
}

void GridLayoutGroup::Arrange() {
    std::vector<RectTransform*> children = LayoutChildren();
    glm::ivec2 shape = GridShape(int(children.size()));
    if (shape.x == 0) return;
    glm::vec2 inner = Owner().GetComponent<RectTransform>()->Size() - padding.Total();
    glm::vec2 block = glm::vec2(shape) * cellSize + (glm::vec2(shape) - 1.0f) * spacing;
    glm::vec2 start(padding.left + AlignOffset(0, inner.x, block.x), padding.top + AlignOffset(1, inner.y, block.y));
    for (size_t i = 0; i < children.size(); ++i) {
        // Column is the remainder and row the quotient: with 3 columns, child 4 lands in column 1,
        // row 1.
        glm::vec2 cell(float(int(i) % shape.x), float(int(i) / shape.x));
        SetChild(*children[i], start + cell * (cellSize + spacing), cellSize, {true, true});
    }
}

} // namespace engine::ui
