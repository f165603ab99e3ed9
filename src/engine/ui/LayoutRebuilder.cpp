// The layout pass and preferred sizes.
#include "engine/ui/LayoutRebuilder.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"

namespace engine::ui {

namespace {

// Walks active rectangles from the top down, fitting and arranging each one, and separately
// answers what size an object would like. Rebuild changes rectangles, while PreferredSize only
// measures and is what LayoutGroup::MeasuredSize relies on. Both look components up through
// EnabledOn, so a disabled one counts as absent.
template <class T> T* EnabledOn(const SceneObject& o) {
    T* t = o.GetComponent<T>();
    return t && t->Enabled() ? t : nullptr;
}

void Rebuild(RectTransform& rect) {
    SceneObject& o = rect.Owner();
    if (!o.ActiveInHierarchy()) return;
    // The fitter goes before the group, which places children inside the rectangle as it then
    // stands.
    if (auto* fitter = EnabledOn<ContentSizeFitter>(o)) fitter->Fit();
    if (auto* group = EnabledOn<LayoutGroup>(o)) World::Guard("layout", [&] { group->Arrange(); });
    // Children come last because the group may just have resized them. A child without a rectangle
    // ends the descent, so nothing below it is laid out.
    for (auto& child : o.Children())
        if (RectTransform* c = RectOf(*child)) Rebuild(*c);
}

} // namespace

void LayoutRebuilder::ForceRebuild(RectTransform& root) {
    Rebuild(root);
}

glm::vec2 LayoutRebuilder::PreferredSize(const RectTransform& rect) {
    const SceneObject& o = rect.Owner();
    glm::vec2 size = rect.Size();
    // A group takes precedence over a label on the same object.
    if (auto* group = EnabledOn<LayoutGroup>(o)) {
        size = group->PreferredSize();
    } else if (auto* label = EnabledOn<Label>(o)) {
        // A label whose width is fitted to its text has no width limit; otherwise it wraps in its width.
        auto* fitter = EnabledOn<ContentSizeFitter>(o);
        // Limiting a fitted label to its current width would let the old width decide the new one.
        bool freeWidth = fitter && fitter->horizontalFit == FitMode::PreferredSize;
        size = label->PreferredSize(freeWidth || !label->wrap ? 0.0f : rect.Size().x);
    }
    if (auto* element = EnabledOn<LayoutElement>(o)) {
        // Each axis is overridden on its own, and zero counts as set: a width of 120 with a height
        // of -1 gives 120 by the measured height.
        if (element->preferredWidth >= 0.0f) size.x = element->preferredWidth;
        if (element->preferredHeight >= 0.0f) size.y = element->preferredHeight;
    }
    return size;
}

} // namespace engine::ui
