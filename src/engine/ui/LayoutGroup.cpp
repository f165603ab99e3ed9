// Row, column and grid placement.
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

#include <cmath>

namespace engine::ui {

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& child : Owner().Children()) {
        if (!child->ActiveSelf()) continue;
        RectTransform* rect = RectOf(*child);
        if (!rect) continue;
        if (LayoutElement* e = child->GetComponent<LayoutElement>(); e && e->Enabled() && e->ignoreLayout) continue;
        out.push_back(rect);
    }
    return out;
}

float LayoutGroup::AlignOffset(int axis, float available, float used) const {
    int column = int(childAlignment) % 3, row = int(childAlignment) / 3;
    float fraction = (axis == 0 ? column : row) * 0.5f;
    return (available - used) * fraction;
}

void LayoutGroup::SetChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size, glm::bvec2 setSize) {
    glm::vec2 current = child.Size();
    glm::vec2 finalSize(setSize.x ? size.x : current.x, setSize.y ? size.y : current.y);
    child.anchorMin = child.anchorMax = glm::vec2(0.0f, 1.0f);
    child.sizeDelta = finalSize;
    child.anchoredPosition =
        glm::vec2(topLeft.x + child.pivot.x * finalSize.x, -topLeft.y - (1.0f - child.pivot.y) * finalSize.y);
}

glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    int main = MainAxis(), cross = 1 - main;
    std::vector<RectTransform*> children = LayoutChildren();
    glm::vec2 total(0.0f);
    for (RectTransform* c : children) {
        glm::vec2 want =
            childControlSize[main] || childControlSize[cross] ? LayoutRebuilder::PreferredSize(*c) : c->Size();
        glm::vec2 has = c->Size();
        float m = childControlSize[main] ? want[main] : has[main];
        float x = childControlSize[cross] ? want[cross] : has[cross];
        total[main] += m;
        total[cross] = std::max(total[cross], x);
    }
    if (children.size() > 1) total[main] += spacing * float(children.size() - 1);
    return total + padding.Total();
}

void HorizontalOrVerticalLayoutGroup::Arrange() {
    int main = MainAxis(), cross = 1 - main;
    std::vector<RectTransform*> children = LayoutChildren();
    if (children.empty()) return;
    glm::vec2 inner = Owner().GetComponent<RectTransform>()->Size() - padding.Total();
    std::vector<glm::vec2> sizes;
    float used = spacing * float(children.size() - 1);
    for (RectTransform* c : children) {
        glm::vec2 want = LayoutRebuilder::PreferredSize(*c);
        glm::vec2 size = c->Size();
        if (childControlSize[main]) size[main] = want[main];
        if (childControlSize[cross])
            size[cross] = childForceExpand[cross] ? inner[cross] : std::min(want[cross], inner[cross]);
        sizes.push_back(size);
        used += size[main];
    }
    // Controlled sizes share what is left when they are told to fill the group.
    if (childControlSize[main] && childForceExpand[main] && used < inner[main]) {
        float extra = (inner[main] - used) / float(children.size());
        for (glm::vec2& s : sizes)
            s[main] += extra;
        used = inner[main];
    }
    float pen = AlignOffset(main, inner[main], used);
    glm::vec2 origin(padding.left, padding.top);
    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec2 topLeft = origin;
        topLeft[main] += pen;
        topLeft[cross] += AlignOffset(cross, inner[cross], sizes[i][cross]);
        SetChild(*children[i], topLeft, sizes[i], childControlSize);
        pen += sizes[i][main] + spacing;
    }
}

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
        columns = std::max(1, int(std::floor((width + spacing.x + 0.001f) / (cellSize.x + spacing.x))));
    }
    columns = std::min(columns, count);
    return {columns, (count + columns - 1) / columns};
}

glm::vec2 GridLayoutGroup::PreferredSize() const {
    glm::ivec2 shape = GridShape(int(LayoutChildren().size()));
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
        glm::vec2 cell(float(int(i) % shape.x), float(int(i) / shape.x));
        SetChild(*children[i], start + cell * (cellSize + spacing), cellSize, {true, true});
    }
}

} // namespace engine::ui
