// A scrollbar: a value from 0 to 1 shown by a handle whose length is the visible share of a list.
// A scroll view keeps its bars in step with its content both ways: scrolling moves the bar, and
// setting the bar's value (or dragging its handle) scrolls the content.
#pragma once
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

enum class ScrollbarDirection { LeftToRight, BottomToTop };

class Scrollbar final : public Selectable, public IPointerDownHandler, public IDragHandler {
    RW_COMPONENT(Scrollbar)

public:
    ScrollbarDirection direction = ScrollbarDirection::LeftToRight;
    Ref<RectTransform> handleRect; // a child of the sliding area, anchored by the bar
    UiEvent<float> onValueChanged;

    float Value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The handle's share of the bar (0..1).
    float Size() const { return size_; }
    void SetSize(float size);

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

private:
    void Apply(float value, bool notify);
    void UpdateVisuals();
    void SetFromPointer(glm::vec2 screen);

    float value_ = 0.0f;
    float size_ = 0.2f;
};

} // namespace engine::ui
