#include "interface/menu/KnowledgeButtonView.h"

#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"

namespace rw {

void KnowledgeButtonView::Initialize() {
    IconButtonView::Initialize();
    UpdateNotification();
}

void KnowledgeButtonView::UpdateNotification() {
    // The knowledge track answers GetIsAvailable; until it is in the menu nothing is claimable.
    ChangeNotification(false);
}

void KnowledgeButtonView::ChangeNotification(bool visibility) {
    if (engine::SceneObject* marker = notificationObject.Get()) marker->SetActive(visibility);
}

void KnowledgeButtonView::AfterSelect() {
    EventManager::InvokeEvent(EventTypes::UpdateKnowledgePanel);
    ChangeNotification(false);
}

} // namespace rw
