// Row, column and grid placement.
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

#include <cmath>

namespace engine::ui {

// Registers an enabled group with the world's UiSystem and takes it out again when disabled;
// without a world, both do nothing. The other methods are the steps a concrete group shares:
// LayoutChildren picks the children, MeasuredSize sizes them, AlignOffset shifts the block they
// form, and SetChild writes the result into each rectangle.
void LayoutGroup::OnEnable() {
    if (World* world = World::CurrentOrNull()) world->Get<UiSystem>().AddLayout(*this);
}

void LayoutGroup::OnDisable() {
    if (World* world = World::CurrentOrNull()) world->Get<UiSystem>().RemoveLayout(*this);
}

std::vector<RectTransform*> LayoutGroup::LayoutChildren() const {
    std::vector<RectTransform*> out;
    for (auto& child : Owner().Children()) {
        if (!child->ActiveSelf()) continue;
        RectTransform* rect = RectOf(*child);
        if (!rect) continue;
        // An element that is itself disabled does not take the child out of the layout, even with
        // ignoreLayout set.
        if (LayoutElement* e = child->GetComponent<LayoutElement>(); e && e->Enabled() && e->ignoreLayout) continue;
        out.push_back(rect);
    }
    return out;
}

float LayoutGroup::AlignOffset(int axis, float available, float used) const {
    // The enum runs row by row, three to a row: MiddleRight is 5, so column 2 and row 1. With 100
    // units spare that gives 100 along x and 50 along y. A block larger than the space gets a
    // negative offset unless it sits at the start.
    int column = int(childAlignment) % 3, row = int(childAlignment) / 3;
    float fraction = (axis == 0 ? column : row) * 0.5f;
    return (available - used) * fraction;
}

glm::vec2 LayoutGroup::MeasuredSize(const RectTransform& child, glm::bvec2 controlled) {
    glm::vec2 size = child.Size();
    auto* fitter = child.Owner().GetComponent<ContentSizeFitter>();
    bool fits[2] = {fitter && fitter->Enabled() && fitter->horizontalFit == FitMode::PreferredSize,
                    fitter && fitter->Enabled() && fitter->verticalFit == FitMode::PreferredSize};
    // Skips the preferred size, which may measure a whole nested group, when no axis would use it.
    if (!controlled.x && !controlled.y && !fits[0] && !fits[1]) return size;
    glm::vec2 want = LayoutRebuilder::PreferredSize(child);
    for (int axis = 0; axis < 2; ++axis)
        if (controlled[axis] || fits[axis]) size[axis] = want[axis];
    return size;
}

void LayoutGroup::SetChild(RectTransform& child, glm::vec2 topLeft, glm::vec2 size, glm::bvec2 setSize) {
    // Read before the anchors change below, because Size() depends on them.
    glm::vec2 current = child.Size();
    glm::vec2 finalSize(setSize.x ? size.x : current.x, setSize.y ? size.y : current.y);
    // With both anchors on the parent's top-left corner, sizeDelta is the size itself and the
    // parent's size no longer matters.
    child.anchorMin = child.anchorMax = glm::vec2(0.0f, 1.0f);
    child.sizeDelta = finalSize;
    // Converts a top-left corner with y down into a pivot position with y up: corner (10, 20),
    // size 100 by 40 and a centred pivot give (60, -40).
    child.anchoredPosition =
        glm::vec2(topLeft.x + child.pivot.x * finalSize.x, -topLeft.y - (1.0f - child.pivot.y) * finalSize.y);
}

} // namespace engine::ui
