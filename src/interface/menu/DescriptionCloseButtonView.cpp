/*
 * Hides the popup, resets its page and raises CloseDescriptionPopup last, when the popup is
 * already hidden.
 */
#include "interface/menu/DescriptionCloseButtonView.h"

#include "core/events/EventManager.h"
#include "engine/scene/SceneObject.h"
#include "interface/menu/DescriptionInfoButtonView.h"

namespace rw {

void DescriptionCloseButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    if (descriptionPanel) descriptionPanel->Owner().SetActive(false);
    // The page shown depends on the linked button's index, which must be kInfoPage for the reset
    // to work.
    if (infoButton) infoButton->ClickManuel();
    EventManager::InvokeEvent(EventTypes::CloseDescriptionPopup);
}

} // namespace rw
