// Scrolling: drag, rubber band, inertia and settling.
#include "engine/ui/ScrollRect.h"

#include "engine/scene/SceneObject.h"

#include <cmath>

namespace engine::ui {

namespace {

// Turns drags, leftover speed and scrollbar changes into new content positions, which
// SetContentPosition applies and announces. A press stops any glide, OnBeginDrag records the
// starting points, and OnDrag places the content relative to them. LateUpdate first syncs the
// scrollbars, then either estimates speed during a drag or glides and springs back after it.
// CalculateOffset supplies the correction at the ends for both dragging and settling.
constexpr float kRubberFactor = 0.55f;  // how hard the band pulls past the ends
constexpr float kStopSpeed = 1.0f;      // canvas units per second below which a glide stops
constexpr float kVelocityBlend = 10.0f; // per second: how fast the drag speed estimate follows

// Shortens an overshoot so that it nears the view's size but never reaches it, keeping its sign:
// 100 units past the end of a 400 unit view show as about 48. A view without size would divide by
// zero, so the overshoot is returned unchanged.
float RubberDelta(float over, float viewSize) {
    if (viewSize <= 0.0f) return over;
    return (1.0f - 1.0f / (std::abs(over) * kRubberFactor / viewSize + 1.0f)) * viewSize * (over < 0 ? -1.0f : 1.0f);
}

// A critically damped approach toward `target` that takes about `smoothTime` seconds.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    // A rational approximation of exp(-x) that stays between 0 and 1, so a long frame cannot make
    // the motion blow up.
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * e;
    float result = target + (change + temp) * e;
    // A step that reaches or crosses the target ends exactly on it at rest, so the approach does
    // not swing past.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = 0.0f;
    }
    return result;
}

glm::vec2 Apply(const Affine2& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec3(p, 1.0f));
}

} // namespace

// Without a viewport the owner must have a RectTransform, because the result is dereferenced.
RectTransform& ScrollRect::View() const {
    return viewport ? *viewport : *RectOf(Owner());
}

UiRect ScrollRect::ViewBounds() const {
    return View().Rect();
}

UiRect ScrollRect::ContentBounds() const {
    if (!content) return ViewBounds();
    // Goes through canvas space because the content need not be a direct child of the viewport.
    // Both must lie under the same canvas for this to hold.
    Affine2 toView = glm::inverse(View().LocalToCanvas()) * content->LocalToCanvas();
    UiRect r = content->Rect();
    glm::vec2 a = Apply(toView, r.min), b = Apply(toView, r.max);
    // A negative scale can swap the two corners, so they are sorted again.
    return {glm::min(a, b), glm::max(a, b)};
}

// Returns zero on an axis that is disabled or already in range. For a view from 0 to 400 and
// content from -600 to 400, a delta of -50 leaves the top at 350, so the y offset is 50.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset(0.0f);
    if (movementType == MovementType::Unrestricted || !content) return offset;
    UiRect view = ViewBounds(), bounds = ContentBounds();
    bounds.min += delta;
    bounds.max += delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!(axis == 0 ? horizontal : vertical)) continue;
        float contentSize = bounds.Size()[axis], viewSize = view.Size()[axis];
        if (contentSize <= viewSize) {
            // Short content rests at the start: the left edge, or the top.
            offset[axis] = axis == 0 ? view.min.x - bounds.min.x : view.max.y - bounds.max.y;
        } else if (bounds.min[axis] > view.min[axis]) {
            offset[axis] = view.min[axis] - bounds.min[axis];
        } else if (bounds.max[axis] < view.max[axis]) {
            offset[axis] = view.max[axis] - bounds.max[axis];
        }
    }
    return offset;
}

void ScrollRect::SetContentPosition(glm::vec2 position) {
    if (!content) return;
    glm::vec2 current = content->anchoredPosition;
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    // Listeners hear only real changes, and a listener that sets the same position again does not
    // loop.
    if (position == current) return;
    content->anchoredPosition = position;
    onValueChanged.Invoke(NormalizedPosition());
}

glm::vec2 ScrollRect::NormalizedPosition() const {
    UiRect view = ViewBounds(), bounds = ContentBounds();
    glm::vec2 result(0.0f);
    for (int axis = 0; axis < 2; ++axis) {
        float range = bounds.Size()[axis] - view.Size()[axis];
        // Content that cannot scroll reports its start: left is 0, top is 1. Otherwise, a view
        // from 0 to 400 over content from -600 to 400 has a range of 600 and gives 1, the top.
        // Past the ends the value leaves 0..1.
        result[axis] = range <= 0.0f ? (axis == 0 ? 0.0f : 1.0f) : (view.min[axis] - bounds.min[axis]) / range;
    }
    return result;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 position) {
    if (!content) return;
    UiRect view = ViewBounds(), bounds = ContentBounds();
    glm::vec2 target = content->anchoredPosition;
    for (int axis = 0; axis < 2; ++axis) {
        float range = bounds.Size()[axis] - view.Size()[axis];
        if (range <= 0.0f) continue;
        // The inverse of NormalizedPosition: with a range of 600 and the view starting at 0,
        // position 0.5 wants the content to start at -300.
        float wantedMin = view.min[axis] - std::clamp(position[axis], 0.0f, 1.0f) * range;
        target[axis] += wantedMin - bounds.min[axis];
    }
    // Leftover speed would otherwise carry the content away from the target on the next update.
    StopMovement();
    SetContentPosition(target);
}

std::optional<glm::vec2> ScrollRect::PointerInView(glm::vec2 screen) const {
    return View().ScreenToLocal(screen);
}

void ScrollRect::OnPointerDown(const PointerEvent&) {
    StopMovement();
}

void ScrollRect::OnBeginDrag(const PointerEvent& event) {
    if (!content) return;
    // Starting from the press point, not the current one, counts the distance the finger travelled
    // before the drag was recognised.
    std::optional<glm::vec2> at = PointerInView(event.pressPosition);
    if (!at) return;
    dragging_ = true;
    pointerStart_ = *at;
    contentStart_ = previousPosition_ = content->anchoredPosition;
}

bool ScrollRect::TakesDrag(glm::vec2 travel) const {
    // With both axes on, or both off, direction does not matter. A vertical view refuses a travel
    // of (30, 10), and an exact diagonal stays with this view.
    if (horizontal == vertical) return true;
    const float along = std::abs(horizontal ? travel.x : travel.y);
    const float across = std::abs(horizontal ? travel.y : travel.x);
    return along >= across;
}

void ScrollRect::OnDrag(const PointerEvent& event) {
    if (!dragging_ || !content) return;
    std::optional<glm::vec2> at = PointerInView(event.position);
    if (!at) return;
    // Measured from the drag's start instead of adding up steps, so distance held back at an end
    // does not leave the content out of step with the finger.
    glm::vec2 position = contentStart_ + (*at - pointerStart_);
    // CalculateOffset shifts the bounds as they are now, so it needs the move from the current
    // position.
    glm::vec2 offset = CalculateOffset(position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        glm::vec2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis)
            if (offset[axis] != 0.0f) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEvent&) {
    dragging_ = false;
}

void ScrollRect::SyncScrollbars() {
    Scrollbar* bars[2] = {horizontal ? horizontalScrollbar.Get() : nullptr,
                          vertical ? verticalScrollbar.Get() : nullptr};
    // A bar moved by someone else (its own drag, a paging view) scrolls the content first.
    glm::vec2 wanted = NormalizedPosition();
    bool moved = false;
    for (int axis = 0; axis < 2; ++axis)
        if (bars[axis] && barsShown_[axis] >= 0.0f && bars[axis]->Value() != barsShown_[axis]) {
            wanted[axis] = bars[axis]->Value();
            moved = true;
        }
    if (moved) {
        UiRect view = ViewBounds(), bounds = ContentBounds();
        glm::vec2 target = content->anchoredPosition;
        for (int axis = 0; axis < 2; ++axis) {
            float range = bounds.Size()[axis] - view.Size()[axis];
            if (bars[axis] && range > 0.0f) target[axis] += view.min[axis] - wanted[axis] * range - bounds.min[axis];
        }
        SetContentPosition(target);
    }
    // Measured again because the content may just have moved.
    glm::vec2 now = NormalizedPosition();
    UiRect view = ViewBounds(), bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        if (!bars[axis]) continue;
        // The bar's size is the visible share: a view of 400 over content of 1000 gives 0.4. Empty
        // content gives 1.
        float size = bounds.Size()[axis] > 0.0f ? view.Size()[axis] / bounds.Size()[axis] : 1.0f;
        bars[axis]->SetSize(size);
        // While the content is pulled past an end, the bar rests at that end. The clamped value is
        // remembered so the next sync does not see a difference of its own making.
        barsShown_[axis] = std::clamp(now[axis], 0.0f, 1.0f);
        bars[axis]->SetValue(barsShown_[axis]);
    }
}

void ScrollRect::LateUpdate() {
    if (!content) return;
    SyncScrollbars();
    float dt = World::Current().Time().unscaledDeltaTime;
    // Bars are synced even when no time has passed, but the speed estimate below divides by dt.
    if (dt <= 0.0f) return;
    glm::vec2 position = content->anchoredPosition;
    if (!dragging_) {
        glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
                float speed = velocity[axis];
                // The spring starts from the current speed, so a flick that runs past the end
                // turns back smoothly.
                position[axis] = SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, dt);
                velocity[axis] = std::abs(speed) < kStopSpeed ? 0.0f : speed;
            } else if (inertia) {
                // Raising the rate to dt makes the decay independent of frame rate: at 0.135, a
                // speed of 1000 falls to 135 after one second.
                velocity[axis] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity[axis]) < kStopSpeed) velocity[axis] = 0.0f;
                position[axis] += velocity[axis] * dt;
            } else {
                velocity[axis] = 0.0f;
            }
        }
        // Corrects the glide before it is applied, so clamped content is never placed past its end
        // here.
        if (movementType == MovementType::Clamped) position += CalculateOffset(position - content->anchoredPosition);
        SetContentPosition(position);
    } else if (inertia) {
        glm::vec2 measured = (position - previousPosition_) / dt;
        // At 60 frames per second each frame takes a sixth of the new measurement, which evens out
        // jitter and lets the speed fade while the finger rests. The cap keeps frames longer than
        // 0.1 seconds from overshooting the measured speed.
        velocity = glm::mix(velocity, measured, std::min(1.0f, dt * kVelocityBlend));
    }
    previousPosition_ = content->anchoredPosition;
}

} // namespace engine::ui
