/*
 * Closes the popup by two routes, a tap or the TurnOffAds event, the second heard only between
 * OnEnable and OnDisable.
 */
#include "interface/menu/NoAdsSurePanelCancelButtonView.h"

#include "core/events/EventManager.h"

namespace rw {

void NoAdsSurePanelCancelButtonView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::TurnOffAds, this, &NoAdsSurePanelCancelButtonView::Close);
}

void NoAdsSurePanelCancelButtonView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::TurnOffAds, this, &NoAdsSurePanelCancelButtonView::Close);
}

void NoAdsSurePanelCancelButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    CloseSurePanel();
}

} // namespace rw
