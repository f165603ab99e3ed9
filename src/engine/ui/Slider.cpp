// Slider values and their display.
#include "engine/ui/Slider.h"

#include "engine/scene/SceneObject.h"

#include <cmath>

namespace engine::ui {

float Slider::Constrain(float value) const {
    // The limits may stand in either order, while std::clamp needs the lower one first.
    float lo = std::min(minValue, maxValue), hi = std::max(minValue, maxValue);
    value = std::clamp(value, lo, hi);
    return wholeNumbers ? std::round(value) : value;
}

void Slider::Apply(float value, bool notify) {
    float constrained = Constrain(value);
    bool changed = constrained != value_;
    value_ = constrained;
    // Redrawn even when the value is unchanged, since SetRange can shift its fraction: 5 is half
    // of 0..10 but a quarter of 0..20.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float value) {
    Apply(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Apply(value, false);
}

float Slider::NormalizedValue() const {
    // Equal limits would divide by zero, so the bar shows empty.
    if (maxValue == minValue) return 0.0f;
    return std::clamp((value_ - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    // With wholeNumbers the result snaps in Constrain: 0.37 of 0..10 is 3.7, stored as 4.
    SetValue(minValue + (maxValue - minValue) * fraction);
}

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    // Applying the stored value again clamps it to the new limits: 8 becomes 5 under 0..5, and
    // listeners hear of it.
    SetValue(value_);
}

void Slider::UpdateVisuals() {
    float t = NormalizedValue();
    if (RectTransform* fill = fillRect.Get()) {
        fill->anchorMin = glm::vec2(0.0f);
        fill->anchorMax = glm::vec2(t, 1.0f);
        fill->sizeDelta = glm::vec2(0.0f);
        fill->anchoredPosition = glm::vec2(0.0f);
    }
    if (RectTransform* handle = handleRect.Get()) {
        handle->anchorMin = glm::vec2(t, 0.0f);
        handle->anchorMax = glm::vec2(t, 1.0f);
        handle->anchoredPosition = glm::vec2(0.0f);
    }
}

void Slider::SetFromPointer(glm::vec2 screen) {
    if (!draggable || !IsInteractable()) return;
    // The pointer is measured against the fill's parent, because the fill's own width changes with
    // the value.
    RectTransform* area = fillRect ? fillRect->ParentRect() : RectOf(Owner());
    if (!area) return;
    std::optional<glm::vec2> local = area->ScreenToLocal(screen);
    if (!local) return;
    UiRect r = area->Rect();
    if (r.Width() <= 0.0f) return;
    SetNormalizedValue(std::clamp((local->x - r.min.x) / r.Width(), 0.0f, 1.0f));
}

void Slider::OnPointerDown(const PointerEvent& event) {
    SetFromPointer(event.position);
}
void Slider::OnDrag(const PointerEvent& event) {
    SetFromPointer(event.position);
}

} // namespace engine::ui
