/*
 * Shows the tab's marker while the knowledge panel reports itself available, asked at Initialize,
 * and clears it once the tab is selected.
 */
#include "interface/menu/KnowledgeButtonView.h"

#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "menus/knowledge/KnowledgePanelView.h"

namespace rw {

void KnowledgeButtonView::Initialize() {
    IconButtonView::Initialize();
    UpdateNotification();
}

void KnowledgeButtonView::UpdateNotification() {
    KnowledgePanelView* track = knowledgePanelView.Get();
    // An unset panel counts as not available, so the marker is hidden.
    ChangeNotification(track && track->GetIsAvailable());
}

void KnowledgeButtonView::ChangeNotification(bool visibility) {
    if (engine::SceneObject* marker = notificationObject.Get()) marker->SetActive(visibility);
}

void KnowledgeButtonView::AfterSelect() {
    EventManager::InvokeEvent(EventTypes::UpdateKnowledgePanel);
    ChangeNotification(false);
}

} // namespace rw
