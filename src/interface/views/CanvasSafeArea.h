// Fits the listed rectangles into the screen's safe area (clear of notches and rounded corners),
// once, when it starts.
#pragma once
#include "engine/scene/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

#include <glm/vec4.hpp>
#include <vector>

namespace rw {

class CanvasSafeArea : public engine::Component {
    RW_COMPONENT(CanvasSafeArea)
public:
    std::vector<engine::Ref<engine::ui::RectTransform>> SafeAreaRect;
    glm::vec4 lastSafeArea{0.0f}; // x, y, width, height in pixels
    engine::Ref<engine::ui::Canvas> canvas;

    void ApplySafeArea();

    void Awake() override { canvas = Owner().GetComponent<engine::ui::Canvas>(); }
    void Start() override { ApplySafeArea(); }
};

} // namespace rw
