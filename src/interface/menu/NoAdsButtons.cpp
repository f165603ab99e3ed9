// The three buttons of the removal of advertisements.
#include "interface/menu/NoAdsButtons.h"

#include "core/events/EventManager.h"
#include "core/events/StringArgs.h"

namespace rw {

void NoAdsSurePanelCancelButtonView::OnEnable() {
    // Heard only while enabled. Close runs the same CloseSurePanel as a tap, but without the base
    // click handling.
    EventManager::RegisterEvent(EventTypes::TurnOffAds, this, &NoAdsSurePanelCancelButtonView::Close);
}

void NoAdsSurePanelCancelButtonView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::TurnOffAds, this, &NoAdsSurePanelCancelButtonView::Close);
}

void NoAdsSurePanelCancelButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    CloseSurePanel();
}

void NoAdsSurePanelBuyButtonView::OnClickButton() {
    // The popup closes right after this event is raised, without looking at any result of the
    // purchase.
    EventManager::InvokeEvent(EventTypes::Purchase, StringArgs(noAds.Id));
    CloseSurePanel();
}

void NoAdsButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    OpenSurePanel();
    // Runs at every opening; a null part is skipped and the others are still initialized.
    for (ButtonViewBase* part :
         std::initializer_list<ButtonViewBase*>{xcancelButtonView.Get(), cancelButtonView.Get(), buyButton.Get()})
        if (part) part->Initialize();
}

} // namespace rw
