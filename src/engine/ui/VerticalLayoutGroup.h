// Places children in a column, top to bottom.
#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class VerticalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    RW_COMPONENT(VerticalLayoutGroup)

protected:
    int MainAxis() const override { return 1; }
};

} // namespace engine::ui
