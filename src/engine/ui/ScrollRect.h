// A scroll view: content moved inside a clipped viewport by dragging, with inertia after a flick and
// an elastic pull back when dragged past its ends. The normalized position is 0..1 on each axis
// (0 at the left and at the bottom).
#pragma once
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

enum class MovementType { Unrestricted, Elastic, Clamped };

class ScrollRect final : public Component,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IPointerDownHandler {
    RW_COMPONENT(ScrollRect)

public:
    ScrollRect() : Component(Ticks::LateUpdate) {}

    Ref<RectTransform> content;
    Ref<RectTransform> viewport; // the owner's rectangle when empty
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f; // seconds to settle back
    bool inertia = true;
    float decelerationRate = 0.135f; // share of the speed left after one second
    UiEvent<glm::vec2> onValueChanged;
    // Bars kept in step with the content, both ways.
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;

    glm::vec2 velocity{0.0f}; // canvas units per second
    bool IsDragging() const { return dragging_; }

    glm::vec2 NormalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 position);
    void StopMovement() { velocity = glm::vec2(0.0f); }
    // Where the content lies in the viewport's frame, and the viewport itself.
    UiRect ContentBounds() const;
    UiRect ViewBounds() const;
    RectTransform& View() const;
    // How far the content must move to sit inside the viewport after moving by `delta`.
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    // Moves the content to an anchored position along the enabled axes.
    void SetContentPosition(glm::vec2 position);

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    // A view that scrolls along one axis only leaves a drag mostly across it to the view around it.
    bool TakesDrag(glm::vec2 travel) const override;
    void OnEndDrag(const PointerEvent& event) override;
    void LateUpdate() override;

private:
    std::optional<glm::vec2> PointerInView(glm::vec2 screen) const;
    void SyncScrollbars();

    bool dragging_ = false;
    glm::vec2 pointerStart_{0.0f};
    glm::vec2 contentStart_{0.0f};
    glm::vec2 previousPosition_{0.0f};
    glm::vec2 barsShown_{-1.0f}; // the bar values this view wrote last; others were set from outside
};

} // namespace engine::ui
