// Page snapping and selection reports.
#include "engine/ui/Carousel.h"

#include "engine/scene/SceneObject.h"

#include <cmath>

namespace engine::ui {

namespace {
// Turns the ScrollRect on the same object into a pager. A release, a call to SelectPage or the
// first LateUpdate that finds pages sets the target page; LateUpdate then eases the content there
// unless it was placed at once. Goal positions are worked out from the current rectangles each
// time, so they follow layout changes.
constexpr float kArrivedDistance = 0.5f; // canvas units
glm::vec2 Apply(const Affine2& m, glm::vec2 p) {
    return glm::vec2(m * glm::vec3(p, 1.0f));
}
} // namespace

ScrollRect* Carousel::Scroll() const {
    return Owner().GetComponent<ScrollRect>();
}

std::vector<RectTransform*> Carousel::Pages() const {
    std::vector<RectTransform*> out;
    if (explicitPages_) {
        for (const Ref<RectTransform>& p : pages_)
            if (p && p->Owner().ActiveInHierarchy()) out.push_back(p.Get());
        return out;
    }
    ScrollRect* s = Scroll();
    if (!s || !s->content) return out;
    for (auto& child : s->content->Owner().Children())
        if (RectTransform* r = child->ActiveSelf() ? RectOf(*child) : nullptr) out.push_back(r);
    return out;
}

void Carousel::SetPages(std::vector<RectTransform*> pages) {
    pages_.assign(pages.begin(), pages.end());
    explicitPages_ = true;
}

SceneObject* Carousel::PageObject(int page) const {
    std::vector<RectTransform*> pages = Pages();
    return page >= 0 && page < int(pages.size()) ? &pages[page]->Owner() : nullptr;
}

// Callers check the ScrollRect and its content first; both are dereferenced here. The content
// shifts by the gap between the two centres: with the view's centre at x 500 and the page's at
// 1700, it moves by -1200. An unknown page leaves it where it is.
glm::vec2 Carousel::PagePosition(int page) const {
    ScrollRect* s = Scroll();
    RectTransform& content = *s->content;
    std::vector<RectTransform*> pages = Pages();
    if (page < 0 || page >= int(pages.size())) return content.anchoredPosition;
    RectTransform* r = pages[page];
    Affine2 toView = glm::inverse(s->View().LocalToCanvas()) * r->LocalToCanvas();
    glm::vec2 center = Apply(toView, r->Rect().Center());
    return content.anchoredPosition + (s->ViewBounds().Center() - center);
}

int Carousel::NearestPage() const {
    int best = 0;
    float bestDistance = 1e30f;
    glm::vec2 at = Scroll()->content->anchoredPosition;
    for (int i = 0; i < PageCount(); ++i) {
        float d = glm::length(PagePosition(i) - at);
        if (d < bestDistance) {
            bestDistance = d;
            best = i;
        }
    }
    return best;
}

void Carousel::Report(int page) {
    if (page == current_) return;
    // Stored before the listeners run, so they read the new page from CurrentPage, and selecting
    // the same page again from a listener reports nothing.
    current_ = page;
    onSelectionChanged.Invoke(page);
}

void Carousel::SelectPage(int page, bool animate) {
    ScrollRect* s = Scroll();
    if (!s || !s->content || PageCount() == 0) return;
    target_ = std::clamp(page, 0, PageCount() - 1);
    s->StopMovement();
    snapping_ = animate;
    if (!animate) s->SetContentPosition(PagePosition(target_));
    // Set even for a call made before the first LateUpdate, which would otherwise override that
    // choice with startPage.
    reportedFirst_ = true;
    Report(target_);
}

void Carousel::OnBeginDrag(const PointerEvent&) {
    snapping_ = false;
}

void Carousel::OnEndDrag(const PointerEvent&) {
    ScrollRect* s = Scroll();
    if (!s || !s->content || PageCount() == 0) return;
    int axis = s->horizontal ? 0 : 1;
    int page = NearestPage();
    // Read before SelectPage stops the movement. With page 1 current and still nearest, -2000 on x
    // beats the default 1500 and gives page 2; past either end SelectPage clamps.
    float speed = s->velocity[axis];
    // A flick turns a page even when the finger did not carry it half way; content moving left or up shows the next.
    if (page == current_ && std::abs(speed) > flickSpeed) page += (axis == 0 ? speed < 0 : speed > 0) ? 1 : -1;
    SelectPage(page, true);
}

void Carousel::LateUpdate() {
    ScrollRect* s = Scroll();
    if (!s || !s->content || PageCount() == 0) return;
    if (!reportedFirst_) {
        // The first selection, once the pages have their places.
        SelectPage(startPage, false);
        return;
    }
    if (!snapping_ || s->IsDragging()) return;
    s->StopMovement();
    float dt = World::Current().Time().unscaledDeltaTime;
    glm::vec2 goal = PagePosition(target_);
    glm::vec2 at = s->content->anchoredPosition;
    // The share covered depends on elapsed time, not on frame count: at rate 12 and 1/60 s it is 1
    // - exp(-0.2), about 18% of what remains.
    glm::vec2 next = glm::mix(at, goal, 1.0f - std::exp(-snapRate * dt));
    // The easing only approaches its goal, so the last half unit is jumped to end the snap.
    if (glm::length(goal - next) < kArrivedDistance) {
        next = goal;
        snapping_ = false;
    }
    s->SetContentPosition(next);
}

} // namespace engine::ui
