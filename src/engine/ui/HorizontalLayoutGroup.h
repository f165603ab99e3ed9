// Places children in a row, left to right.
#pragma once
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

namespace engine::ui {

class HorizontalLayoutGroup final : public HorizontalOrVerticalLayoutGroup {
    RW_COMPONENT(HorizontalLayoutGroup)

protected:
    int MainAxis() const override { return 0; }
};

} // namespace engine::ui
