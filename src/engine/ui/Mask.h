// Clips everything below it to its own rectangle (scroll viewports, rounded frames of lists).
#pragma once
#include "engine/scene/Component.h"

namespace engine::ui {

class Mask final : public Component {
    RW_COMPONENT(Mask)
};

} // namespace engine::ui
