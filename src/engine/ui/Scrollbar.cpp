// Scrollbar values and handle placement.
#include "engine/ui/Scrollbar.h"

#include "engine/scene/SceneObject.h"

namespace engine::ui {

void Scrollbar::Apply(float value, bool notify) {
    value = std::clamp(value, 0.0f, 1.0f);
    bool changed = value != value_;
    value_ = value;
    // The handle moves before the event is raised, so listeners find the bar already showing the
    // new value.
    UpdateVisuals();
    if (changed && notify) onValueChanged.Invoke(value_);
}

void Scrollbar::SetValue(float value) {
    Apply(value, true);
}
void Scrollbar::SetValueWithoutNotify(float value) {
    Apply(value, false);
}

void Scrollbar::SetSize(float size) {
    size_ = std::clamp(size, 0.0f, 1.0f);
    UpdateVisuals();
}

void Scrollbar::UpdateVisuals() {
    RectTransform* handle = handleRect.Get();
    if (!handle) return;
    int axis = direction == ScrollbarDirection::LeftToRight ? 0 : 1;
    // The value spreads over the room the handle leaves free: with size_ 0.2 and value_ 0.5 the
    // handle spans 0.4 to 0.6, and at value_ 1 it spans 0.8 to 1.
    float start = value_ * (1.0f - size_);
    handle->anchorMin[axis] = start;
    handle->anchorMax[axis] = start + size_;
    handle->anchorMin[1 - axis] = 0.0f;
    handle->anchorMax[1 - axis] = 1.0f;
    handle->sizeDelta = glm::vec2(0.0f);
    handle->anchoredPosition = glm::vec2(0.0f);
}

void Scrollbar::SetFromPointer(glm::vec2 screen) {
    if (!IsInteractable()) return;
    RectTransform* area = handleRect ? handleRect->ParentRect() : RectOf(Owner());
    if (!area) return;
    std::optional<glm::vec2> local = area->ScreenToLocal(screen);
    if (!local) return;
    int axis = direction == ScrollbarDirection::LeftToRight ? 0 : 1;
    UiRect r = area->Rect();
    // A handle of size 1 fills the area and leaves no travel, so the pointer changes nothing and
    // the division below never meets zero.
    float travel = r.Size()[axis] * (1.0f - size_);
    if (travel <= 0.0f) return;
    // The handle's centre follows the finger.
    float handleStart = (*local)[axis] - r.min[axis] - r.Size()[axis] * size_ * 0.5f;
    // On an area 300 long with size_ 0.2, a pointer 150 in gives a start of 120 over a travel of
    // 240, so 0.5; Apply clamps results beyond the ends.
    SetValue(handleStart / travel);
}

void Scrollbar::OnPointerDown(const PointerEvent& event) {
    SetFromPointer(event.position);
}
void Scrollbar::OnDrag(const PointerEvent& event) {
    SetFromPointer(event.position);
}

} // namespace engine::ui
