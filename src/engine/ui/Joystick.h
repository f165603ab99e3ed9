// The on-screen joystick: a background ring and a knob that appear where the finger goes down in
// the joystick's area. Dragging reports the vector from the centre, divided by the radius (length at
// most 1); lifting the finger reports (0, 0) and puts the joystick back at rest.
#pragma once
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Joystick final : public Component, public IPointerDownHandler, public IPointerUpHandler, public IDragHandler {
    RW_COMPONENT(Joystick)

public:
    Ref<RectTransform> background; // a child of the area, anchored at a point
    Ref<RectTransform> knob;       // a child of the background, anchored at its centre
    float radius = 170.0f;         // canvas units
    bool hideWhenReleased = true;
    UiEvent<glm::vec2> onMove;

    glm::vec2 Value() const { return value_; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnEnable() override;
    void Start() override { OnEnable(); }

private:
    std::optional<glm::vec2> InArea(glm::vec2 screen) const;
    void SetValue(glm::vec2 value);
    void Rest();

    glm::vec2 center_{0.0f}; // in the area's frame
    glm::vec2 value_{0.0f};
    bool held_ = false;
};

} // namespace engine::ui
