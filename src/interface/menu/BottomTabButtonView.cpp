#include "interface/menu/BottomTabButtonView.h"

#include "core/events/EventManager.h"
#include "core/events/IntArgs.h"
#include "engine/scene/SceneObject.h"

namespace rw {

void BottomTabButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    EventManager::InvokeEvent(EventTypes::ClickedBottomButton, IntArgs(buttonIndex));
    AfterSelect();
}

void HeroesButtonView::AfterSelect() {
    EventManager::InvokeEvent(EventTypes::ClickedHeroeButton);
}

void UpgradeButtonView::AfterSelect() {
    EventManager::InvokeEvent(EventTypes::UpdateUpgradePanel);
}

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
