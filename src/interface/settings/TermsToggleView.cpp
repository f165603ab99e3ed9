/*
 * Passes the check box's state on as an event, which TermsButtonView listens for.
 */
#include "interface/settings/TermsToggleView.h"

#include "core/events/BoolArgs.h"
#include "core/events/EventManager.h"

namespace rw {

void TermsToggleView::OnClickToggle(bool isOn) {
    EventManager::InvokeEvent(EventTypes::TermsToggleChange, BoolArgs(isOn));
}

} // namespace rw
