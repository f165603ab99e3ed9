// Joystick placement and drag vector.
#include "engine/ui/Joystick.h"

#include "engine/scene/SceneObject.h"

namespace engine::ui {

std::optional<glm::vec2> Joystick::InArea(glm::vec2 screen) const {
    RectTransform* area = RectOf(Owner());
    return area ? area->ScreenToLocal(screen) : std::nullopt;
}

// The knob moves even when the value is unchanged, but onMove fires only on a change. The value is
// stored before the event, so a listener that calls Value() reads the new one.
void Joystick::SetValue(glm::vec2 value) {
    if (knob) knob->anchoredPosition = value * radius;
    if (value == value_) return;
    value_ = value;
    onMove.Invoke(value);
}

void Joystick::Rest() {
    held_ = false;
    if (background && hideWhenReleased) background->Owner().SetActive(false);
    SetValue(glm::vec2(0.0f));
}

void Joystick::OnEnable() {
    // The held_ test keeps a joystick that is in use from being hidden.
    if (background && hideWhenReleased && !held_) background->Owner().SetActive(false);
}

void Joystick::OnPointerDown(const PointerEvent& event) {
    std::optional<glm::vec2> at = InArea(event.position);
    if (!at) return;
    held_ = true;
    center_ = *at;
    if (RectTransform* bg = background.Get()) {
        // Put the background's pivot under the finger, whatever point it is anchored to.
        UiRect area = RectOf(Owner())->Rect();
        // The background's position counts from its anchor point. With area.min (-200, -100),
        // anchorMin (0, 0) and a finger at (-150, -50), it becomes (50, 50).
        glm::vec2 anchor = area.min + area.Size() * bg->anchorMin;
        bg->anchoredPosition = center_ - anchor;
        bg->Owner().SetActive(true);
    }
    SetValue(glm::vec2(0.0f));
}

void Joystick::OnDrag(const PointerEvent& event) {
    if (!held_ || radius <= 0.0f) return;
    std::optional<glm::vec2> at = InArea(event.position);
    if (!at) return;
    glm::vec2 v = (*at - center_) / radius;
    float length = glm::length(v);
    // Only longer vectors are cut: with radius 170, a pull of 85 to the right gives (0.5, 0) and
    // one of 340 gives (1, 0).
    if (length > 1.0f) v /= length;
    SetValue(v);
}

void Joystick::OnPointerUp(const PointerEvent&) {
    Rest();
}

} // namespace engine::ui
