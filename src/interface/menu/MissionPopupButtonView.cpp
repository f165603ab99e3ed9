/*
 * Drives the marker from the mission manager's answer on whether a reward is available. It asks at
 * Initialize and again on each OnMissionRewardClaimed event while the component is enabled. A
 * click opens the popup first and initializes its panel after.
 */
#include "interface/menu/MissionPopupButtonView.h"

#include "core/events/EventManager.h"
#include "core/flow/GameManager.h"
#include "engine/scene/SceneObject.h"
#include "menus/missions/MissionManager.h"
#include "menus/missions/MissionPopupPanelView.h"

namespace rw {

void MissionPopupButtonView::Initialize() {
    PopupButtonView::Initialize();
    UpdateNotification();
}

void MissionPopupButtonView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::OnMissionRewardClaimed, this, &MissionPopupButtonView::UpdateNotification);
}

void MissionPopupButtonView::OnDisable() {
    // Names the same event, object and method as OnEnable; change the two together.
    EventManager::UnregisterEvent(EventTypes::OnMissionRewardClaimed, this,
                                  &MissionPopupButtonView::UpdateNotification);
}

void MissionPopupButtonView::UpdateNotification() {
    GameManager* game = GameManager::Instance.Get();
    // Without a game or a mission manager the answer is false and the marker hides.
    bool available = game && game->MissionManager && game->MissionManager->GetAvailableReward();
    ChangeNotification(available);
}

void MissionPopupButtonView::ChangeNotification(bool visibility) {
    // The object and its tween are checked separately, so a marker without a pulse still shows and
    // hides.
    if (notificationObject) notificationObject->SetActive(visibility);
    engine::TweenPlayer* pulse = markerTween.Get();
    if (!pulse) return;
    // A hidden marker rests in its first pose, so it shows from there the next time.
    if (visibility)
        pulse->Play();
    else
        pulse->Rewind();
}

void MissionPopupButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    OpenPopup(kDimAlpha);
    if (missionPopupPanelView) missionPopupPanelView->Initialize();
}

} // namespace rw
