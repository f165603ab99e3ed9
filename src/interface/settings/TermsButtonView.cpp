/*
 * Links the accept button to the terms switch through events: it listens while enabled, and a
 * click raises AcceptedTerms after the base's own click handling.
 */
#include "interface/settings/TermsButtonView.h"

#include "core/events/BoolArgs.h"
#include "core/events/EventManager.h"

namespace rw {

void TermsButtonView::OnEnable() {
    EventManager::RegisterEvent(EventTypes::TermsToggleChange, this, &TermsButtonView::ChangeInteractableState);
}

void TermsButtonView::OnDisable() {
    EventManager::UnregisterEvent(EventTypes::TermsToggleChange, this, &TermsButtonView::ChangeInteractableState);
}

void TermsButtonView::ChangeInteractableState(EventArgs& args) {
    // The cast throws std::bad_cast if the event is raised with anything but BoolArgs.
    if (button) button->interactable = dynamic_cast<BoolArgs&>(args).value;
}

void TermsButtonView::OnClickButton() {
    ButtonViewBase::OnClickButton();
    EventManager::InvokeEvent(EventTypes::AcceptedTerms);
}

} // namespace rw
