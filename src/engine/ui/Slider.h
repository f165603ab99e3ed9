// A slider and progress bar: a value clamped between a minimum and a maximum, optionally whole
// numbers, shown by a fill rectangle and a handle. It notifies only when the value really changes.
// Dragging and tapping along it set the value when it is interactable and dragging is allowed.
#pragma once
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Slider final : public Selectable, public IPointerDownHandler, public IDragHandler {
    RW_COMPONENT(Slider)

public:
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    bool draggable = true;         // the player may move it; bars for display set this false
    Ref<RectTransform> fillRect;   // stretched from the left to the value
    Ref<RectTransform> handleRect; // placed at the value
    UiEvent<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    // Changing the limits keeps the value inside them (and notifies if that moves it).
    void SetRange(float min, float max);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    float Constrain(float value) const;
    void Apply(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(glm::vec2 screen);

    float value_ = 0.0f;
};

} // namespace engine::ui
