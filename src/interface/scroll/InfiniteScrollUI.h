// An endless horizontal list: nearing either end of the scroll view adds one more copy of the item,
// once per visit to that end, without making the content jump.
#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"

namespace rw {

class InfiniteScrollUI : public engine::Component {
    RW_COMPONENT(InfiniteScrollUI)
public:
    // Normalised positions past which an end counts as reached.
    static constexpr float kRightEdge = 0.9f;
    static constexpr float kLeftEdge = 0.1f;

    engine::Ref<engine::ui::ScrollRect> scrollRect;
    engine::Ref<engine::ui::RectTransform> container;
    engine::Ref<engine::SceneObject> template_;
    float previousScrollPosition = 0.0f;
    bool addedFromLeft = false;
    bool addedFromRight = false;

    void OnScroll();
    void OnEnable() override;
    void OnDisable() override;

private:
    float Position() const;
    void AddItem(bool& addedAtThisEnd);
};

} // namespace rw
