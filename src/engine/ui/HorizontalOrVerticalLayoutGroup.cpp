// Row and column placement.
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

// Sizes add up along the main axis, while the cross axis takes the largest child.
glm::vec2 HorizontalOrVerticalLayoutGroup::PreferredSize() const {
    int main = MainAxis(), cross = 1 - main;
    std::vector<RectTransform*> children = LayoutChildren();
    glm::vec2 total(0.0f);
    for (RectTransform* c : children) {
        glm::vec2 size = MeasuredSize(*c, childControlSize);
        total[main] += size[main];
        total[cross] = std::max(total[cross], size[cross]);
    }
    if (children.size() > 1) total[main] += spacing * float(children.size() - 1);
    return total + padding.Total();
}

// Works in two passes: the first settles every child's size and the total length, the second
// places them. Alignment needs the total, so placing cannot start earlier.
void HorizontalOrVerticalLayoutGroup::Arrange() {
    int main = MainAxis(), cross = 1 - main;
    std::vector<RectTransform*> children = LayoutChildren();
    // Also protects size() - 1 below, which is unsigned and would wrap around for an empty list.
    if (children.empty()) return;
    glm::vec2 inner = Owner().GetComponent<RectTransform>()->Size() - padding.Total();
    std::vector<glm::vec2> sizes;
    float used = spacing * float(children.size() - 1);
    for (RectTransform* c : children) {
        glm::vec2 want = LayoutRebuilder::PreferredSize(*c);
        glm::vec2 size = MeasuredSize(*c, childControlSize);
        if (childControlSize[cross])
            size[cross] = childForceExpand[cross] ? inner[cross] : std::min(want[cross], inner[cross]);
        sizes.push_back(size);
        used += size[main];
    }
    // Controlled sizes share what is left when they are told to fill the group.
    if (childControlSize[main] && childForceExpand[main] && used < inner[main]) {
        // With 300 available, children of 60 and 80 and spacing 10, used is 150, so each child
        // gains 75: 135 + 10 + 155 = 300. The extra is shared equally, not in proportion to size.
        float extra = (inner[main] - used) / float(children.size());
        for (glm::vec2& s : sizes)
            s[main] += extra;
        // The group is now full, so the alignment below has no free space to distribute.
        used = inner[main];
    }
    float pen = AlignOffset(main, inner[main], used);
    glm::vec2 origin(padding.left, padding.top);
    for (size_t i = 0; i < children.size(); ++i) {
        glm::vec2 topLeft = origin;
        topLeft[main] += pen;
        topLeft[cross] += AlignOffset(cross, inner[cross], sizes[i][cross]);
        SetChild(*children[i], topLeft, sizes[i], glm::bvec2(true));
        pen += sizes[i][main] + spacing;
    }
}

} // namespace engine::ui
