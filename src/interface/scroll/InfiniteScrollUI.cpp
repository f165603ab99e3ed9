/*
 * Adds a copy of the template to the container when a horizontal scroll moves past a threshold
 * near either end. While enabled, OnScroll runs on the Always event and compares the position with
 * the previous call's to find the direction. One flag for each end limits it to one item per visit
 * there.
 */
#include "interface/scroll/InfiniteScrollUI.h"

#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/LayoutRebuilder.h"

namespace rw {

float InfiniteScrollUI::Position() const {
    return scrollRect ? scrollRect->NormalizedPosition().x : 0.0f;
}

void InfiniteScrollUI::OnEnable() {
    // Starting from the present position keeps the first OnScroll from seeing a movement that did
    // not happen.
    previousScrollPosition = Position();
    EventManager::RegisterEvent(EventTypes::Always, this, &InfiniteScrollUI::OnScroll);
}

void InfiniteScrollUI::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::Always, this, &InfiniteScrollUI::OnScroll);
}

void InfiniteScrollUI::OnScroll() {
    float position = Position();
    if (position > previousScrollPosition && position > kRightEdge)
        AddItem(addedFromRight);
    else if (position < previousScrollPosition && position < kLeftEdge)
        AddItem(addedFromLeft);
    previousScrollPosition = position;
    // An end is armed again only once the position is back inside its threshold. The position used
    // was read before AddItem, so a new item cannot rearm its own end in the same call.
    if (position < kRightEdge) addedFromRight = false;
    if (position > kLeftEdge) addedFromLeft = false;
}

void InfiniteScrollUI::AddItem(bool& addedAtThisEnd) {
    if (addedAtThisEnd || !container || !template_) return;
    engine::ui::RectTransform* content = scrollRect ? scrollRect->content.Get() : nullptr;
    glm::vec2 kept = content ? content->anchoredPosition : glm::vec2(0.0f);
    engine::SceneObject& item = engine::World::Current().Instantiate(*template_, &container->Owner(), false);
    item.SetActive(true);
    // The layout takes the new item now, and the content stays where the finger left it.
    engine::ui::LayoutRebuilder::ForceRebuild(*container);
    if (content) content->anchoredPosition = kept;
    addedAtThisEnd = true;
}

} // namespace rw
