// Overrides the size a layout group or size fitter would measure for one object, or takes it out
// of its parent's layout altogether. A negative value means "not set".
#pragma once
#include "engine/scene/Component.h"

namespace engine::ui {

class LayoutElement final : public Component {
    RW_COMPONENT(LayoutElement)

public:
    bool ignoreLayout = false;
    float preferredWidth = -1.0f;
    float preferredHeight = -1.0f;
};

} // namespace engine::ui
