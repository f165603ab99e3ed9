// A paged scroll view (heroes, chapters): it sits beside a ScrollRect, snaps to the page nearest the
// viewport's centre when the finger lifts (a quick flick turns one page), reports its first selection
// once laid out, and each change after that.
#pragma once
#include "engine/ui/PointerHandlers.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/UiEvent.h"

namespace engine::ui {

class Carousel final : public Component, public IBeginDragHandler, public IEndDragHandler {
    RW_COMPONENT(Carousel)

public:
    Carousel() : Component(Ticks::LateUpdate, 1) {}

    float snapRate = 12.0f;     // per second: how fast the content closes on its page
    float flickSpeed = 1500.0f; // canvas units per second that turn a page on release
    int startPage = 0;
    UiEvent<int> onSelectionChanged;

    int CurrentPage() const { return current_; }
    int PageCount() const { return int(Pages().size()); }
    // The page's object, or null when out of range.
    SceneObject* PageObject(int page) const;
    // Names the pages explicitly, in order (cards just cloned, while old ones await destruction);
    // without this the pages are the content's active children.
    void SetPages(std::vector<RectTransform*> pages);
    std::vector<RectTransform*> Pages() const;
    void Next() { SelectPage(current_ + 1); }
    // Moves to a page (clamped); without animation it is there at once.
    void SelectPage(int page, bool animate = true);

    void OnBeginDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void LateUpdate() override;

private:
    ScrollRect* Scroll() const;
    // The content position that centres `page` in the viewport.
    glm::vec2 PagePosition(int page) const;
    int NearestPage() const;
    void Report(int page);

    std::vector<Ref<RectTransform>> pages_;
    bool explicitPages_ = false;
    int current_ = -1;
    int target_ = 0;
    bool snapping_ = false;
    bool reportedFirst_ = false;
};

} // namespace engine::ui
