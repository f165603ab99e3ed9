// The box spawner's portal flag and countdown reset.
#include "battlefield/pickups/CollectableManager.h"

#include "core/events/EventManager.h"

namespace rw {

void CollectableManager::OnEnable() {
    EventManager::RegisterEvent(EventTypes::ChapterUp, this, &CollectableManager::OnPortal);
}

void CollectableManager::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::ChapterUp, this, &CollectableManager::OnPortal);
}

void CollectableManager::OnPortal() {
    LeftOver = 0.0f;
    isOnPortal = true;
}

} // namespace rw
