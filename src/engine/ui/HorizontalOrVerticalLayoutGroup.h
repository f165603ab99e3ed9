// Row and column groups share everything but the axis: spacing, and whether they set and stretch
// the children's sizes.
#pragma once
#include "engine/ui/LayoutGroup.h"

namespace engine::ui {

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

} // namespace engine::ui
